// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on Linux: the sound module (sound_qt.cpp, Qt Multimedia) is loaded with the first
// sound, and the voice module (voice_flite.cpp, flite) with the first word that has no
// recording, both from lib/spelling-trainer beside the program's bin folder, in the build
// tree as in the installed one. The program links neither Qt Multimedia nor flite, so
// start-up does not pay for them. Without a module nothing is heard.

#include "toolkit/sound.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using Player = void (*)(const QString &resourcePath);
using Speaker = void (*)(const QString &text);

QFunctionPointer moduleFunction(const char *module, const char *name)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(module));
    return library.resolve(name);
}

Player player()
{
    static const Player play = reinterpret_cast<Player>(moduleFunction(TRAINER_SOUND_MODULE, "trainerPlaySound"));
    return play;
}

// Resolves to nothing where flite's voice could not be set up.
Speaker speaker()
{
    static const Speaker say = [] {
        using Ready = bool (*)();
        const auto ready = reinterpret_cast<Ready>(moduleFunction(TRAINER_VOICE_MODULE, "trainerVoiceReady"));
        return ready && ready() ? reinterpret_cast<Speaker>(moduleFunction(TRAINER_VOICE_MODULE, "trainerSay"))
                                : nullptr;
    }();
    return say;
}

}  // namespace

void prepareSound() {}

void playSound(const QString &resourcePath)
{
    if (const Player play = player()) play(resourcePath);
}

bool soundPlayerReady() { return player() != nullptr; }

bool voiceReady() { return speaker() != nullptr; }

void sayWithVoice(const QString &text)
{
    if (const Speaker say = speaker()) say(text);
}
