// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window set: every visible window is built once, before the event loop starts, and
// lives until the program ends. The word banks are constant tables and need no building.
// Building a window also gives the state of its unit (I, MODULE, the test windows' J, L,
// A, B, OTV, TOTV) its start value, so destroyWindowSet() then createWindowSet() is a true
// start of the program.

#include "practice/windowid.h"

#include <QList>
#include <QString>
#include <span>

class TForm;

// One window of the set: its id, the name of its instance, and how to build, find and
// destroy it. The table below is the one list of the windows; the window set, the idle
// work, the gallery and the tests all walk it.
struct WindowEntry {
    WindowId id;
    const char *instance;  // "Form1", "Easy", ...
    TForm *(*create)();
    TForm *(*window)();  // nullptr while the set is not built
    void (*destroy)();
};

// In the order of the window set; the main page first.
std::span<const WindowEntry> windowTable();

void createWindowSet();
void destroyWindowSet();

// The visible windows, in the order of the window set.
QList<TForm *> windowSet();

// The window of an id, and of an instance name (nullptr for a name of no window).
TForm *windowOf(WindowId id);
TForm *windowNamed(const QString &instance);

// Where the largest window with its frame is not whole on the screen, every window is drawn
// smaller by one scale (toolkit/windowscale.h); called once the set is built and before any
// window is first shown.
void fitWindowSetToScreen();

// Shows the main page (in the browser, the own-words window where the page's address
// carries a list). What the other windows still need before they are first shown (their
// controls' fonts and colours, labels sized to their text, pictures read) is done in the
// idle moment after the main page's first frame, and at the latest before the first input.
void showMainPage();

// Does that at once (tests, and the idle moment itself).
void finishWindowSet();
