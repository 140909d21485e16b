// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on Windows: flite, linked in (flitevoice.cpp), made into samples when the word is
// asked for and played through waveOut as the recordings are (waveplayer_windows.cpp).

#include "platform/voice.h"

#include "platform/flitevoice.h"
#include "platform/waveplayer_windows.h"

#include <QString>

void prepareVoice() {}

void sayWithVoice(const QString &text)
{
    FliteVoice::Sound sound = FliteVoice::speak(text.toStdString());
    WavePlayer::play(WavePlayer::Pcm{sound.sampleRate, 1, std::move(sound.samples)});
}
