// SPDX-License-Identifier: GPL-3.0-or-later
// Sound in the browser: Web Audio decodes the recording's bytes (MP3) and plays them. Browsers
// play nothing until the person using the page has clicked, tapped or pressed a key, so
// the audio context is made (or resumed) by the pupil's first such gesture; a word asked
// for before that is not heard. The page can read what was played from
// globalThis.trainerSound (the smoke test does; the benchmark reads when each word started).

#include "platform/sound.h"

#include <QByteArray>
#include <QFile>

#include <emscripten.h>

namespace {

// Listens, in the capture phase of the whole page, for the gestures that allow sound; the
// listeners stay until the context runs (a context resumed too early stays suspended).
// clang-format off
EM_JS(void, installSoundUnlock, (), {
    if (globalThis.trainerSound) return;
    const sound = globalThis.trainerSound = {context: null, source: null, requested: 0, played: 0, duration: 0};
    // One sound at a time, recorded or made by the voice (voice_web.cpp): the one playing
    // stops when the next is asked for, and the answer to the latest request is played.
    sound.stopForNext = () => {
        if (sound.source) {
            try { sound.source.stop(); } catch (error) {}
            sound.source = null;
        }
        return ++sound.requested;
    };
    sound.start = (buffer, lead) => {
        const source = sound.context.createBufferSource();
        source.buffer = buffer;
        source.connect(sound.context.destination);
        source.start(0, lead);
        sound.source = source;
        sound.played += 1;
        sound.startedAt = performance.now();
        sound.duration = buffer.duration - lead;
    };
    const AudioContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContextClass) return;
    const gestures = ["pointerdown", "touchend", "mousedown", "keydown"];
    const unlock = () => {
        if (!sound.context) sound.context = new AudioContextClass();
        if (sound.context.state === "running") {
            for (const type of gestures) removeEventListener(type, unlock, true);
            return;
        }
        sound.context.resume();
    };
    for (const type of gestures) addEventListener(type, unlock, {capture: true, passive: true});
});
// clang-format on

// clang-format off
EM_JS(int, hasWebAudio, (), { return (globalThis.AudioContext || globalThis.webkitAudioContext) ? 1 : 0; });
// clang-format on

// Copies the bytes (the wasm memory may move), stops the word still playing and plays the
// new one once decoded, from `lead` seconds on; a word asked for while an earlier one
// decodes wins.
// clang-format off
EM_JS(void, playRecording, (const char *bytes, int size, double lead), {
    const sound = globalThis.trainerSound;
    if (!sound || !sound.context) return;
    const data = HEAPU8.slice(bytes, bytes + size).buffer;
    const request = sound.stopForNext();
    sound.context.decodeAudioData(data).then(buffer => {
        if (request === sound.requested) sound.start(buffer, lead);
    }, () => {});
});
// clang-format on

// The silence every decoder puts before the sound of an MP3 recording, in seconds: lame's
// encoder delay (576 samples) and the synthesis filter's (529). The recordings carry no
// gapless tag (none fits in their small frames), so no browser skips it on its own; Chromium
// and Firefox were measured to start the word these 1105 samples late. Nothing for bytes
// that are not an MPEG Layer III stream.
double mp3Lead(const QByteArray &bytes)
{
    if (bytes.size() < 4) return 0;
    const auto byte = [&bytes](int i) { return quint8(bytes[i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE6) != 0xE2) return 0;
    static constexpr int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};  // by version
    const int version = (byte(1) >> 3) & 3;
    const int rateIndex = (byte(2) >> 2) & 3;
    if (rateIndex == 3 || rates[version][rateIndex] == 0) return 0;
    return (576 + 529) / double(rates[version][rateIndex]);
}

}  // namespace

// Not while the program starts: the first touch of the page's audio costs as much
// as building a window. The listening starts before any input reaches a window, so the first
// gesture still finds it: a click's mousedown comes after the pointerdown that may start it.
void prepareSound() { installSoundUnlock(); }

void playSound(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray recording = file.readAll();
    playRecording(recording.constData(), int(recording.size()), mp3Lead(recording));
}

bool soundPlayerReady() { return hasWebAudio() != 0; }
