// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window set: every visible window is built once, before the event loop starts, and
// lives until the program ends. The word banks are constant tables and need no building.
// Building a window also gives the state of its unit (I, MODULE, the test windows' J, L,
// A, B, OTV, TOTV) its start value, so destroyWindowSet() then createWindowSet() is a true
// start of the program.

#include <QList>

void createWindowSet();
void destroyWindowSet();

// The seven visible windows, in the order of the window set.
class TForm;
QList<TForm *> windowSet();

// Shows the main page. What the other windows still need before they are first shown (their
// controls' fonts and colours, labels sized to their text, pictures read) is done in the
// idle moment after the main page's first frame, and at the latest before the first input.
void showMainPage();

// Does that at once (tests, and the idle moment itself).
void finishWindowSet();
