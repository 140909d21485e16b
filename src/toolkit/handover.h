// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way from window to window: hide the current window (its hide handling runs),
// give the next window the current window's placement policy, show the next window (its
// show handling runs). A window names the next one by its id; the window set, which builds
// every window, tells which window an id stands for.

class TForm;

// The visible windows of the program.
enum class WindowId { MainPage, LevelChooser, Easy, Normal, Hard, About, ModuleChooser, OwnWords };

void handOver(TForm *current, WindowId next);
void handOver(TForm *current, TForm *next);

// Installed once by the window set: the window of an id (nullptr while none is built).
using WindowLookup = TForm *(*)(WindowId);
void setWindowLookup(WindowLookup lookup);
