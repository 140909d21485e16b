// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work of the user's that ending the program would lose. The window that holds such work
// guards the end of the program: a window closed (and with it the program, by the close
// rule), and the end of the desktop session (log-out, shut-down), first ask it whether the
// program may end; it asks the user, and may save the work first.

#include <functional>

class QObject;
class QWidget;

struct EndGuard {
    // Whether there is work that would be lost.
    std::function<bool()> hasUnsavedWork;
    // Asks the user over `window`; true when the program may end (saved, or let go).
    std::function<bool(QWidget *window)> mayEnd;
};

// One guard at a time, for as long as `owner` lives.
void guardProgramEnd(QObject *owner, EndGuard guard);

// Whether the program may end with `window` closing: at once where nothing is unsaved,
// otherwise as the guard's question was answered.
bool mayEndProgram(QWidget *window);

// The answer to the session's question to end, where the session manager lets the program
// ask (`mayAsk`): true when the session may end. Where it may not, nothing can be asked or
// saved, and the session goes on to its end.
bool mayEndSession(bool mayAsk);
