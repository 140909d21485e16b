// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on Linux, the program's voice module: flite says a word that has no recording
// (a teacher's own word) with the voice the recordings were made with (flitevoice.cpp), and
// Qt Multimedia plays the samples from memory. Built as a module of its own
// (libtrainer_voice.so) that voice_linux.cpp loads with the first such word, so that neither
// flite nor its voice is loaded for the built-in words.

#include "platform/flitevoice.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QString>

extern "C" Q_DECL_EXPORT void trainerSay(const QString &text)
{
    const FliteVoice::Sound sound = FliteVoice::speak(text.toStdString());
    if (sound.samples.empty()) return;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QByteArray samples(reinterpret_cast<const char *>(sound.samples.data()),
                             qsizetype(sound.samples.size() * sizeof(std::int16_t)));

    // The word still being said stops; its sink and buffer go with it.
    static QPointer<QAudioSink> playing;
    if (playing) {
        playing->stop();
        playing->deleteLater();
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;  // no sound device: silence, as for the recordings
    playing = new QAudioSink(output, format, QCoreApplication::instance());
    auto *buffer = new QBuffer(playing);
    buffer->setData(samples);
    buffer->open(QIODevice::ReadOnly);
    QAudioSink *sink = playing;
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState) sink->stop();
    });
    sink->start(buffer);
}
