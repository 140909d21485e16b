// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's messages while the window system starts.
#include "platform/startmessages.h"

#include "platform/startup.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

const char *displayName()
{
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

// While the window system starts, Qt's own messages about platform plugins are held back;
// a fatal one becomes the one sentence.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "The spelling trainer cannot open a window on the display \"%s\"; "
                     "start it from a desktop, or without one under xvfb-run.\n",
                     displayName());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool platformNoise = (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
                               || message.contains(QLatin1String("platform plugin"));
    if (!platformNoise && previousHandler) previousHandler(type, context, message);
}

}  // namespace

void holdStartMessages() { previousHandler = qInstallMessageHandler(startMessages); }

void endWindowSystemGuard() { qInstallMessageHandler(previousHandler); }
