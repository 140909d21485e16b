// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainerapplication.h"

#include "toolkit/errorreport.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"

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
}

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
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorReport::reportCurrentException();
        return true;
    }
}

void Terminate() { QCoreApplication::quit(); }
