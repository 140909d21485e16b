// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Linux: the sound module (sound_qt.cpp, Qt Multimedia) is loaded with the first
// sound, from lib/spelling-trainer beside the program's bin folder, in the build tree as in
// the installed one. The program does not link Qt Multimedia, so start-up does not pay for
// it. Without the module nothing is heard.

#include "toolkit/sound.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using Player = void (*)(const QString &resourcePath);

Player player()
{
    static const Player play = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" TRAINER_SOUND_MODULE));
        return reinterpret_cast<Player>(module.resolve("trainerPlaySound"));
    }();
    return play;
}

}  // namespace

void playSound(const QString &resourcePath)
{
    if (const Player play = player()) play(resourcePath);
}

bool soundPlayerReady() { return player() != nullptr; }
