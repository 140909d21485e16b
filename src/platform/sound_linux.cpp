// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Linux: the sound module (sound_linux_module.cpp, Qt Multimedia) is loaded with the
// first sound. The program does not link Qt Multimedia, so start-up does not pay for it.
// Without the module nothing is heard.

#include "platform/sound.h"

#include "platform/modules_linux.h"

#include <QString>

namespace {

using Player = void (*)(const QString &resourcePath);

Player player()
{
    static const Player play = reinterpret_cast<Player>(moduleFunction(TRAINER_SOUND_MODULE, "trainerPlaySound"));
    return play;
}

}  // namespace

void prepareSound() {}

void playSound(const QString &resourcePath)
{
    if (const Player play = player()) play(resourcePath);
}

bool soundPlayerReady() { return player() != nullptr; }
