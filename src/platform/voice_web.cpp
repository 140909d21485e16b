// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the browser: flite in a Web Worker of its own (voice_web_worker.cpp), started
// after the first frame, so that neither its 3 MB nor the making of a word stands in the
// page's way. The worker's samples play through Web Audio as the recordings do
// (sound_web.cpp), and the latest word asked for wins, recorded or made. The page can read
// what was asked and made from globalThis.trainerVoice (the smoke test does).

#include "platform/voice.h"

#include <QByteArray>
#include <QString>

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, startVoiceWorker, (), {
    if (globalThis.trainerVoice || !globalThis.Worker) return;
    const voice = globalThis.trainerVoice = {worker: null, asked: [], made: 0, failed: false};
    const page = globalThis.trainerPage;
    const versioned = file => page && page.versioned ? page.versioned(file) : file;
    try {
        voice.worker = new Worker(versioned("voice/voice.js"));
    } catch (error) {
        voice.failed = true;
        return;
    }
    voice.worker.onerror = () => { voice.failed = true; };
    // Its program's code, fetched by the page as its own files are (voice_web_worker.js).
    fetch(versioned("voice/voice.wasm"))
        .then(response => {
            if (!response.ok) throw new Error(response.status + " " + response.statusText);
            return response.arrayBuffer();
        })
        .then(bytes => voice.worker.postMessage({wasm: bytes}, [bytes]), () => { voice.failed = true; });
    voice.worker.onmessage = event => {
        const {id, sampleRate, samples} = event.data;
        voice.made += 1;
        const sound = globalThis.trainerSound;
        if (!sound || !sound.context || id !== sound.requested || !samples || !samples.length) return;
        const buffer = sound.context.createBuffer(1, samples.length, sampleRate);
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
        sound.start(buffer, 0);
    };
});
EM_JS(void, sayInWorker, (const char *text), {
    const voice = globalThis.trainerVoice;
    const sound = globalThis.trainerSound;
    if (!voice || !voice.worker || !sound || !sound.context) return;
    const word = UTF8ToString(text);
    voice.asked.push(word);
    voice.worker.postMessage({id: sound.stopForNext(), text: word});
});
// clang-format on

}  // namespace

void prepareVoice() { startVoiceWorker(); }

void sayWithVoice(const QString &text) { sayInWorker(text.toUtf8().constData()); }
