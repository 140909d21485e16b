// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window set: every visible window is built once, before the first input of the pupil
// is handled, and lives until the program ends. The word banks are constant tables and need
// no building.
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

// Builds every window of the set.
void createWindowSet();
void destroyWindowSet();

// Builds the window set as the program starts: the window the first frame shows (the main
// page; the own-words window as well where the page's address carries a list), and, where the
// screen decides the windows' scale, every other window too, since the largest decides it;
// then fits the set to the screen. Where the windows keep their designed size (the browser)
// the others are built by finishWindowSet(), after the first frame and before the first input,
// so that the first frame comes sooner.
void startWindowSet();

// Builds the window that the first frame shows (startWindowSet() begins with it).
void createFirstWindows();

// The windows built so far (all of them once the set is finished), in the order of the set.
QList<TForm *> windowSet();

// The window of an id, and of an instance name (nullptr for a name of no window).
TForm *windowOf(WindowId id);
TForm *windowNamed(const QString &instance);

// Where the largest window with its frame is not whole on the screen, every window is drawn
// smaller by one scale (widgets/windowscale.h); called once the set is built and before any
// window is first shown.
void fitWindowSetToScreen();

// Shows the main page (in the browser, the own-words window where the page's address
// carries a list). What the other windows still need before they are first shown (their
// controls' fonts and colours, labels sized to their text, pictures read) is done in the
// idle moment after the main page's first frame, and at the latest before the first input.
void showMainPage();

// Does that at once (tests, and the idle moment itself), building first the windows that
// startWindowSet() left for it.
void finishWindowSet();
