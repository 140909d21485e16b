// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Linux, the program's sound module: Qt Multimedia's QSoundEffect plays each
// sound. Built as a module of its own (libtrainer_sound.so) that sound_linux.cpp loads with
// the first sound, so that Qt Multimedia and the libraries it pulls in are not loaded at
// start-up.

#include <QCoreApplication>
#include <QtGlobal>
#include <QFile>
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

extern "C" Q_DECL_EXPORT void trainerPlaySound(const QString &resourcePath)
{
    if (!QFile::exists(resourcePath)) return;
    static const bool quiet = [] {
        passOn = qInstallMessageHandler(quietAboutMissingSound);
        return true;
    }();
    Q_UNUSED(quiet);
    // A fresh effect for every sound: an effect played again soon after it ended stays
    // silent (it learns late that it has finished), and loading a recording takes a few
    // milliseconds. The sound playing before stops and its effect goes.
    static QPointer<QSoundEffect> playing;
    if (playing) {
        playing->stop();
        playing->deleteLater();
    }
    // Parented to the application object, so that it goes when the application goes.
    playing = new QSoundEffect(QCoreApplication::instance());
    playing->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    // Not loaded yet, it plays once loaded; with no sound device it stays silent.
    playing->play();
}
