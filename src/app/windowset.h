// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window set: every visible window is built once, before the event loop starts, and
// lives until the program ends. The word banks are constant tables and need no building.
// Building a window also gives the state of its unit (I, MODULE, the test windows' J, L,
// A, B, OTV, TOTV) its start value, so destroyWindowSet() then createWindowSet() is a true
// start of the program.

void createWindowSet();
void destroyWindowSet();
