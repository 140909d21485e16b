// SPDX-License-Identifier: GPL-3.0-or-later
// The start on Linux: a window needs a display, named in the environment; the style is the
// desktop's choice; the frame is out once it is painted.
#include "platform/startup.h"

#include "platform/startmessages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>

bool guardWindowSystemStart()
{
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!(platform && *platform) && !(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr, "The spelling trainer needs a graphical session (no DISPLAY is set); "
                             "start it from a desktop, or without one under xvfb-run.\n");
        return false;
    }
    holdStartMessages();
    return true;
}

void applyPlatformStyle() {}

void markStartupStep(const char *) {}

void afterFrameShown(std::function<void()> work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}
