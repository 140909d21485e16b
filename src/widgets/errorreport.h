// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default error report: an error that escapes an event handler ends that handler,
// is shown in a message box with its text, and the pupil chooses to go on (the event loop
// carries on) or to end the program.

#include <QObject>
#include <exception>
#include <functional>
#include <utility>

namespace ErrorReport {

enum class Choice { GoOn, End };

// Shows the message and returns the choice. Tests replace it so that no modal box waits
// for a person; pass an empty function to restore the message box.
using Asker = std::function<Choice(const QString &message)>;
void setAsker(Asker asker);

// Reports the message and, if the answer is End, ends the program.
void report(const QString &message);

// Reports the exception being handled (call from a catch block).
void reportCurrentException();

}  // namespace ErrorReport

// Runs one event handler; an error thrown inside goes to the report.
template <typename Handler> void runHandler(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ErrorReport::reportCurrentException();
    }
}

// Connects a signal to an event handler of `receiver`, guarded by the error report.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}
