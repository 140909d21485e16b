// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Windows: PlaySound from the recording's bytes in memory (winmm). SND_ASYNC
// returns at once; the bytes must live while the sound plays, so the last recording is
// kept until the next one replaces it. Without a sound device PlaySound returns FALSE and
// nothing else happens.

#include "platform/sound.h"

#include <QByteArray>
#include <QFile>

#include <windows.h>
#include <mmsystem.h>

void prepareSound() {}

void playSound(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return;
    static QByteArray playing;
    // Stop the sound that plays from the old bytes before they are replaced.
    PlaySoundW(nullptr, nullptr, 0);
    playing = file.readAll();
    PlaySoundW(reinterpret_cast<LPCWSTR>(playing.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

bool soundPlayerReady() { return true; }
