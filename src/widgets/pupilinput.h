// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input from the pupil: which events count as such, and work that must be done before the
// first of them is handled.

#include <functional>

class QEvent;

// Whether an event is input from the pupil (pointer, keys, wheel, context menu, touch).
bool isPupilInput(const QEvent *event);

// Runs `work` before the next input from the pupil is handled, unless it has run by then
// (it is then not run again): work left for the idle moment after start-up is done before
// anything the pupil does can depend on it. Returns a function that runs it now, once.
std::function<void()> beforeFirstInput(std::function<void()> work);
