// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the systems the program runs on.
#include "toolkit/platform.h"

#include <QApplication>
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

bool guardWindowSystemStart()
{
#ifndef Q_OS_WIN
    // On Linux a window needs a display, named in the environment.
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!(platform && *platform) && !(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr, "The spelling trainer needs a graphical session (no DISPLAY is set); "
                             "start it from a desktop, or without one under xvfb-run.\n");
        return false;
    }
#endif
    previousHandler = qInstallMessageHandler(startMessages);
    return true;
}

void endWindowSystemGuard() { qInstallMessageHandler(previousHandler); }

QString layoutSwitchKeys()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Alt+Shift");
#else
    // Desktops differ; these two are the common ones.
    return QStringLiteral("Alt+Shift или Super+Пробел");
#endif
}

void applyPlatformStyle()
{
#ifdef Q_OS_WIN
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
}
