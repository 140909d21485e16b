// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on Linux: the voice module (voice_linux_module.cpp, flite) is loaded with the
// first word that has no recording. The program does not link flite, so start-up does not pay
// for it. Without the module no such word is heard.

#include "platform/voice.h"

#include "platform/modules_linux.h"

#include <QString>

namespace {

using Speaker = void (*)(const QString &text);

Speaker speaker()
{
    static const Speaker say = reinterpret_cast<Speaker>(moduleFunction(TRAINER_VOICE_MODULE, "trainerSay"));
    return say;
}

}  // namespace

void prepareVoice() {}

void sayWithVoice(const QString &text)
{
    if (const Speaker say = speaker()) say(text);
}
