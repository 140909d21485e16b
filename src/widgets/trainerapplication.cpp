// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, with the program's rules for every window installed.
#include "trainerapplication.h"

#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/focusring.h"
#include "widgets/form.h"
#include "widgets/keyboard.h"
#include "widgets/pagemirror.h"
#include "widgets/pagetyping.h"
#include "platform/startup.h"
#include "widgets/pupilinput.h"
#include "widgets/version.h"

#include <QTranslator>

TrainerApplication::TrainerApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("spelling-trainer"));
    setApplicationDisplayName(QStringLiteral(TRAINER_NAME_RU));
    setApplicationVersion(QStringLiteral(TRAINER_VERSION));
    applyPlatformStyle();
    // Qt's translation is built into the program, so the menus are Russian everywhere.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral(":/translations/qtbase_ru.qm"))) installTranslator(qtTexts);
    installAccessibility();
    installPageMirror();
    installPageTyping();
    installFocusRing();
    installKeyboardRules();
}

bool TrainerApplication::notify(QObject *receiver, QEvent *event)
{
    // Input queued while the machine was busy may reach a window that a hand-over has hidden
    // since; it must do nothing there, so that one window stays the only one shown.
    if (receiver->isWidgetType() && isPupilInput(event)) {
        const QWidget *window = static_cast<QWidget *>(receiver)->window();
        if (qobject_cast<const TForm *>(window) && !window->isVisible()) return true;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorReport::reportCurrentException();
        return true;
    }
}
