// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the program by id, for the windows that lead to one another: a window
// names the next one by its id, and the window set (app/windowset.h), which builds every
// window, tells which window an id stands for. The hand-over itself is the toolkit's
// (widgets/handover.h).

#include "wordbanks/levels.h"

class TForm;

// The visible windows of the program; the test windows follow the levels, one per level.
enum class WindowId { MainPage, LevelChooser, About, ModuleChooser, OwnWords, FirstTest };

// The test window of a level.
constexpr WindowId testWindow(Level level) { return WindowId(int(WindowId::FirstTest) + int(level)); }

// Hands over from `current` to the window of an id.
void handOver(TForm *current, WindowId next);

// Installed once by the window set: the window of an id (nullptr while none is built).
using WindowLookup = TForm *(*)(WindowId);
void setWindowLookup(WindowLookup lookup);
