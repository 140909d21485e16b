// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the program by id, for the windows that lead to one another: a window
// names the next one by its id, and the window set (app/windowset.h), which builds every
// window, tells which window an id stands for. The hand-over itself is the toolkit's
// (widgets/handover.h).

#include "wordbanks/levels.h"

class TForm;

// The visible windows of the program; the test windows follow the levels, one per level.
// ResultForTeacher shows a pupil's result of a teacher's list to send back, ClassResults the
// teacher's table of the results that came back.
enum class WindowId {
    MainPage,
    LevelChooser,
    About,
    ModuleChooser,
    OwnWords,
    ResultForTeacher,
    ClassResults,
    FirstTest
};

// The test window of a level.
constexpr WindowId testWindow(Level level) { return WindowId(int(WindowId::FirstTest) + int(level)); }

// Hands over from `current` to the window of an id.
void handOver(TForm *current, WindowId next);

// Installed once by the window set: the window of an id (nullptr while none is built).
using WindowLookup = TForm *(*)(WindowId);
void setWindowLookup(WindowLookup lookup);
