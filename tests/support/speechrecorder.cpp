// SPDX-License-Identifier: GPL-3.0-or-later
// Records the words the windows ask to be said.
#include "support/speechrecorder.h"

#include "practice/speaking.h"

namespace {

void silence()
{
    Speaking::setSpeaker([](const QString &) {});
}

}  // namespace

SpeechRecorder::SpeechRecorder()
{
    Speaking::setSpeaker([this](const QString &word) { words << word; });
}

SpeechRecorder::~SpeechRecorder() { silence(); }

BuiltInVoice::BuiltInVoice() { Speaking::setSpeaker({}); }

BuiltInVoice::~BuiltInVoice() { silence(); }
