// SPDX-License-Identifier: GPL-3.0-or-later
// The guard of unsaved work: asked before a window's close ends the program and when the
// desktop session ends.
#include "programend.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWidget>

namespace {

struct Guard {
    QPointer<QObject> owner;
    EndGuard guard;
};

Guard &current()
{
    static Guard guard;
    return guard;
}

bool unsavedWork()
{
    const Guard &g = current();
    return g.owner && g.guard.hasUnsavedWork && g.guard.hasUnsavedWork();
}

// The window the question opens over: the one the pupil or teacher sees.
QWidget *shownWindow()
{
    if (QWidget *active = QApplication::activeWindow()) return active;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible()) return window;
    return nullptr;
}

// A close that comes while the question is open (a second Alt+F4, a key the system turns into
// a close of its own) leaves the answer to the question shown.
bool asking = false;

bool askOnce(QWidget *window)
{
    if (asking) return false;
    asking = true;
    const struct Done {
        ~Done() { asking = false; }
    } done;
    return current().guard.mayEnd(window);
}

void askAtSessionEnd(QSessionManager &manager)
{
    if (!unsavedWork()) return;
    // Asking for the user's attention is what the session manager may refuse; the plain
    // request first, then the one that says something would be lost.
    const bool mayAsk = manager.allowsInteraction() || manager.allowsErrorInteraction();
    const bool mayEnd = mayEndSession(mayAsk);
    if (mayAsk) manager.release();
    if (!mayEnd) manager.cancel();
}

}  // namespace

void guardProgramEnd(QObject *owner, EndGuard guard)
{
    current() = {owner, std::move(guard)};
    static QPointer<QApplication> connected;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || connected == app) return;
    connected = app;
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, askAtSessionEnd, Qt::DirectConnection);
}

bool mayEndProgram(QWidget *window)
{
    if (!unsavedWork()) return true;
    return askOnce(window);
}

bool mayEndSession(bool mayAsk)
{
    if (!unsavedWork()) return true;
    if (!mayAsk) {
        qWarning("The session ends with a word list that was not saved, and no question could be asked.");
        return true;
    }
    return askOnce(shownWindow());
}
