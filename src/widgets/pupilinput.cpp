// SPDX-License-Identifier: GPL-3.0-or-later
// What counts as the pupil's input, and the work that waits for it at the latest.
#include "pupilinput.h"

#include <QCoreApplication>
#include <QEvent>

bool isPupilInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

namespace {

std::function<void()> pendingWork;

// Runs the pending work once, whichever comes first: its turn in the event loop or the
// first input.
void runPendingWork()
{
    if (!pendingWork) return;
    const std::function<void()> work = std::move(pendingWork);
    pendingWork = nullptr;
    work();
}

// Sees every event before the program's other rules do (it is installed after them, and
// the last installed filter runs first), and runs the pending work at the first input.
class FirstInput : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (pendingWork && isPupilInput(event)) runPendingWork();
        return false;
    }
};

}  // namespace

std::function<void()> beforeFirstInput(std::function<void()> work)
{
    static FirstInput *watcher = nullptr;
    if (!watcher) {
        watcher = new FirstInput(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
        // A new application object (a test's) needs a watcher of its own.
        QObject::connect(watcher, &QObject::destroyed, [] { watcher = nullptr; });
    }
    pendingWork = std::move(work);
    return runPendingWork;
}
