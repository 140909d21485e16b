// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the event loop, Terminate, the last safety net that hands any
// error escaping an event to the error report instead of letting it unwind Qt, and the
// guard that keeps input away from windows the program has hidden.

#include <QApplication>
#include <functional>

class TrainerApplication : public QApplication {
public:
    // Also installs Qt's own Russian texts (context menus of the text boxes).
    TrainerApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs `work` before the next input from the pupil is handled, unless it has run by then
// (it is then not run again): work left for the idle moment after start-up is done before
// anything the pupil does can depend on it. Returns a function that runs it now, once.
std::function<void()> beforeFirstInput(std::function<void()> work);

// Whether an event is input from the pupil (pointer, keys, wheel, context menu).
bool isPupilInput(const QEvent *event);

// Ends the event loop and with it the program.
void Terminate();
