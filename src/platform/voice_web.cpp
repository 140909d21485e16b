// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the browser: the browser's speech synthesis, where it has an English voice.
#include "platform/voice.h"

#include <QByteArray>
#include <QString>

#include <emscripten.h>

namespace {

// The browser's speech synthesis with an English voice, British where there is one. The
// voices arrive some time after they are first asked for, so that is done once early on; the page
// can read what was said from globalThis.trainerSpeech.
// clang-format off
EM_JS(int, hasEnglishVoice, (), {
    if (!globalThis.speechSynthesis) return 0;
    return speechSynthesis.getVoices().some(voice => /^en/i.test(voice.lang)) ? 1 : 0;
});
EM_JS(void, speakEnglish, (const char *text), {
    if (!globalThis.speechSynthesis) return;
    const voices = speechSynthesis.getVoices().filter(voice => /^en/i.test(voice.lang));
    if (!voices.length) return;
    const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.voice = voices.find(voice => /^en-GB/i.test(voice.lang)) || voices[0];
    utterance.lang = utterance.voice.lang;
    utterance.rate = 0.9;
    speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
    const speech = globalThis.trainerSpeech = globalThis.trainerSpeech || {said: []};
    speech.said.push(utterance.text);
});
EM_JS(void, loadVoices, (), {
    if (!globalThis.speechSynthesis) return;
    // Some browsers fetch their voices only for a page that listens for them.
    speechSynthesis.addEventListener("voiceschanged", () => {
        const speech = globalThis.trainerSpeech = globalThis.trainerSpeech || {said: []};
        speech.voices = speechSynthesis.getVoices().length;
    });
    speechSynthesis.getVoices();
});
// clang-format on

}  // namespace

// Not while the program starts: the first touch of the page's speech costs as much as
// building a window.
void prepareVoice() { loadVoices(); }

bool voiceReady() { return hasEnglishVoice() != 0; }

void sayWithVoice(const QString &text) { speakEnglish(text.toUtf8().constData()); }
