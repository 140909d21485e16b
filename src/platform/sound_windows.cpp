// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Windows: the recording's samples played through waveOut (waveplayer_windows.cpp).
// PlaySound from memory, asynchronously, is not heard under Wine; waveOut is, there as on
// Windows.

#include "platform/sound.h"

#include "platform/waveplayer_windows.h"

#include <QByteArray>
#include <QFile>

void prepareSound() {}

void playSound(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    WavePlayer::play(WavePlayer::fromWav(bytes.constData(), std::size_t(bytes.size())));
}

bool soundPlayerReady() { return true; }
