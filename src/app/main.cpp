// SPDX-License-Identifier: GPL-3.0-or-later
// The program body: builds the window set, shows the main page and runs the event loop.

#include "app/windowset.h"
#include "shell/mainpage.h"
#include "widgets/fonts.h"
#include "platform/startup.h"
#include "widgets/trainerapplication.h"

int main(int argc, char **argv)
{
    if (!guardWindowSystemStart()) return 1;
    TrainerApplication app(argc, argv);
    endWindowSystemGuard();
    // Matches the window to its desktop entry (menu entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAINER_APP_ID));
    installFontSubstitutes();
    markStartupStep("fonts-registered");
    startWindowSet();
    markStartupStep("first-windows-built");
    showMainPage();
    const int result = TrainerApplication::exec();
    destroyWindowSet();
    return result;
}
