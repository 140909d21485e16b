// SPDX-License-Identifier: GPL-3.0-or-later
// Window placement on a desktop (Linux, Windows): the windows have the system's frame, place
// themselves, and must fit the screen's area left to windows.
#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

Qt::WindowFlags platformWindowFlags() { return {}; }

bool placeWindowOnPage(const QWidget *) { return false; }

QRect screenAreaForWindows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
