// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainerapplication.h"

#include "toolkit/accessibility.h"
#include "toolkit/errorreport.h"
#include "toolkit/focusring.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTranslator>
#include <QWindow>

TrainerApplication::TrainerApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("spelling-trainer"));
    setApplicationDisplayName(QStringLiteral("Тренажёр правописания"));
    setApplicationVersion(QStringLiteral("5.2.6"));
    applyPlatformStyle();
    // Qt's translation is built into the program, so the menus are Russian everywhere.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral(":/translations/qtbase_ru.qm"))) installTranslator(qtTexts);
    installAccessibility();
    installFocusRing();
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

}  // namespace

std::function<void()> beforeFirstInput(std::function<void()> work)
{
    pendingWork = std::move(work);
    return runPendingWork;
}

namespace {

bool isReturnKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isArrowKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Return and Enter press the button they reach, or else the window's main button.
bool pressByReturn(QWidget *receiver)
{
    auto *form = qobject_cast<TForm *>(receiver->window());
    if (!form) return false;
    auto *button = qobject_cast<QAbstractButton *>(receiver);
    if (!button || qobject_cast<QRadioButton *>(button)) button = form->defaultButton();
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
}

}  // namespace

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

bool TrainerApplication::notify(QObject *receiver, QEvent *event)
{
    if (pendingWork && isPupilInput(event)) runPendingWork();
    // Input queued while the machine was busy may reach a window that a hand-over has hidden
    // since; it must do nothing there, so that one window stays the only one shown.
    if (receiver->isWidgetType() && isPupilInput(event)) {
        const QWidget *window = static_cast<QWidget *>(receiver)->window();
        if (qobject_cast<const TForm *>(window) && !window->isVisible()) return true;
    }
    // A window manager that brings back a window the program has hidden (restored from
    // the task bar after a minimise during a hand-over) gets its native window taken away.
    if (event->type() == QEvent::Expose && receiver->isWindowType()) {
        for (QWidget *w : topLevelWidgets()) {
            auto *form = qobject_cast<TForm *>(w);
            if (form && form->windowHandle() == receiver && !form->isVisible()) form->withdrawNativeWindowLater();
        }
    }
    try {
        if (receiver->isWidgetType() && isReturnKey(event) && pressByReturn(static_cast<QWidget *>(receiver)))
            return true;
        const bool done = QApplication::notify(receiver, event);
        // Moving between answers with the arrow keys chooses the answer moved to, as in
        // any radio group, also when no answer was chosen before.
        if (isArrowKey(event) && qobject_cast<QRadioButton *>(receiver)) {
            auto *now = qobject_cast<QRadioButton *>(focusWidget());
            if (now && now != receiver && now->parentWidget() == static_cast<QWidget *>(receiver)->parentWidget()
                && !now->isChecked())
                now->click();
        }
        return done;
    } catch (...) {
        ErrorReport::reportCurrentException();
        return true;
    }
}

void Terminate() { QCoreApplication::quit(); }
