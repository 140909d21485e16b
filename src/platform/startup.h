// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of the program on each system: the guard around the window system's start, the
// widget style, the marks of the start-up's steps and the work left for after the first frame
// (startup_linux.cpp, startup_windows.cpp, startup_web.cpp).

#include <functional>

// Checks, before the application object is built, that a window can be opened at all and
// guards the opening: where it fails (no display, or one that cannot be reached), the
// pupil's teacher reads one sentence on the error output and the program ends with exit
// code 1, instead of Qt's page of plugin messages and an abort. Returns false when the
// program must end at once. In the browser it also leaves Qt without an input context of its
// own, since the page's typing field takes the text of on-screen keyboards
// (widgets/pagetyping.h).
bool guardWindowSystemStart();

// Ends the guard once the application object is built; later messages go their usual way.
void endWindowSystemGuard();

// The widget style the windows are designed for, set on the application object. Windows'
// own style ignores the button colours of the windows (START would come out white), so on
// Windows the windows draw with Fusion, the style Qt uses on a plain Linux desktop; elsewhere
// the style stays Qt's choice.
void applyPlatformStyle();

// Marks a step of the start-up for the page's timing (performance.mark in the browser, read
// by the start-up benchmark); nothing on a desktop.
void markStartupStep(const char *name);

// Runs `work` once the frame just drawn is on the screen, so that work left for after the
// first window does not hold that window back. On a desktop the frame is out once the paint
// is done: the work runs at the next turn of the event loop. In the browser the page shows
// the frame only at its next animation frame, after the program has handed control back:
// the work waits for the animation frame after that.
void afterFrameShown(std::function<void()> work);
