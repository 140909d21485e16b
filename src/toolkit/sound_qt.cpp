// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Linux: Qt Multimedia's QSoundEffect, one per recording, made when the
// recording is first played and kept for the rest of the run.

#include "toolkit/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

namespace {

QtMessageHandler passOn = nullptr;

// Qt Multimedia warns on the error output where the machine has no sound device or no
// sound server. Silence is all the program promises there, and the pupil can do nothing
// about it, so those two warnings are dropped; every other message goes on as before.
void quietAboutMissingSound(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("PulseAudioService: "))
            || message == QLatin1String("No audio device detected")))
        return;
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void playSound(const QString &resourcePath)
{
    if (!QFile::exists(resourcePath)) return;
    static const bool quiet = [] {
        passOn = qInstallMessageHandler(quietAboutMissingSound);
        return true;
    }();
    Q_UNUSED(quiet);
    // Parented to the application object, so they go when it goes.
    static QHash<QString, QPointer<QSoundEffect>> effects;
    static QPointer<QSoundEffect> playing;
    QPointer<QSoundEffect> &effect = effects[resourcePath];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    }
    if (playing && playing != effect) playing->stop();
    // Not loaded yet, it plays once loaded; with no sound device it stays silent.
    effect->play();
    playing = effect;
}
