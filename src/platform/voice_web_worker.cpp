// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's worker in the browser: a program of its own (voice/voice.js and voice.wasm on
// the site), with flite and its voice and no Qt, run in a Web Worker so that the page never
// waits while a word is made. voice_web_worker.js answers the page's messages with it.

#include "platform/flitevoice.h"

#include <emscripten.h>

// The samples of `text` (UTF-8), with their count and rate; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t *trainerVoiceSpeak(const char *text, int *count, int *sampleRate)
{
    static FliteVoice::Sound sound;
    sound = FliteVoice::speak(text ? text : "");
    *count = int(sound.samples.size());
    *sampleRate = sound.sampleRate;
    return sound.samples.data();
}
