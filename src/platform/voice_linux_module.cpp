// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on Linux, the program's voice module: flite says a word that has no recording
// (a teacher's own word) with the voice the recordings were made with, and Qt Multimedia
// plays the samples from memory. Built as a module of its own (libtrainer_voice.so) that
// voice_linux.cpp loads with the first such word, so that neither flite nor its voice is
// loaded for the built-in words.

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <cstdlib>

extern "C" {
#include <flite.h>
cst_voice *register_cmu_us_awb(const char *voxdir);
}

namespace {

cst_voice *voice()
{
    static cst_voice *const awb = [] {
        flite_init();
        return register_cmu_us_awb(nullptr);
    }();
    return awb;
}

}  // namespace

extern "C" Q_DECL_EXPORT bool trainerVoiceReady() { return voice() != nullptr; }

extern "C" Q_DECL_EXPORT void trainerSay(const QString &text)
{
    cst_wave *wave = flite_text_to_wave(text.toUtf8().constData(), voice());
    if (!wave) return;
    QAudioFormat format;
    format.setSampleRate(wave->sample_rate);
    format.setChannelCount(wave->num_channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // flite puts about a quarter of a second of silence before the word; the word is to sound
    // the moment it is asked for, as the recordings do, whose silence is cut at build time at
    // the same level: a fiftieth of the loudest sample.
    const qsizetype frames = wave->num_samples;
    const qsizetype channels = wave->num_channels;
    int peak = 0;
    for (qsizetype i = 0; i < frames * channels; ++i) peak = std::max(peak, std::abs(int(wave->samples[i])));
    const int silence = std::max(64, peak / 50);
    qsizetype first = 0;
    while (first < frames && std::abs(int(wave->samples[first * channels])) < silence) ++first;
    first = std::max<qsizetype>(0, first - wave->sample_rate / 100);  // 10 ms of lead kept
    const QByteArray samples(reinterpret_cast<const char *>(wave->samples + first * channels),
                             (frames - first) * channels * qsizetype(sizeof(short)));
    delete_wave(wave);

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
