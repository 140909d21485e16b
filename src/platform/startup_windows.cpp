// SPDX-License-Identifier: GPL-3.0-or-later
// The start on Windows: there is always a desktop to open windows on; the windows draw with
// Fusion, since Windows' own style ignores their button colours; the frame is out once it is
// painted.
#include "platform/startup.h"

#include "platform/startmessages.h"

#include <QApplication>
#include <QMetaObject>

bool guardWindowSystemStart()
{
    holdStartMessages();
    return true;
}

void applyPlatformStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }

void markStartupStep(const char *) {}

void afterFrameShown(std::function<void()> work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}
