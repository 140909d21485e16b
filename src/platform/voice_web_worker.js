// SPDX-License-Identifier: GPL-3.0-or-later
// The voice worker's messages (put before the worker's program when it is linked): the page
// sends {id, text}, and the worker answers {id, sampleRate, samples} with the word's 16-bit
// samples, in the order asked. Words asked for while the program still starts wait for it.
// The program's .wasm is asked for with the worker's own query, the site's version, so that
// the service worker answers from the copy of that version.
"use strict";
Module.locateFile = (path, folder) => folder + path + self.location.search;
(() => {
    const waiting = [];
    let ready = false;
    const maxTextLength = 256;
    function answer(message) {
        const id = message && message.id;
        const text = message && typeof message.text === "string" ? message.text.slice(0, maxTextLength) : "";
        const size = lengthBytesUTF8(text) + 1;
        const textAt = _malloc(size);
        const out = _malloc(8);
        stringToUTF8(text, textAt, size);
        const samplesAt = _trainerVoiceSpeak(textAt, out, out + 4);
        const count = HEAP32[out >> 2];
        const sampleRate = HEAP32[(out >> 2) + 1];
        const samples = HEAP16.slice(samplesAt >> 1, (samplesAt >> 1) + count);
        _free(textAt);
        _free(out);
        postMessage({id, sampleRate, samples}, [samples.buffer]);
    }
    self.onmessage = event => ready ? answer(event.data) : waiting.push(event.data);
    Module.onRuntimeInitialized = () => {
        ready = true;
        waiting.splice(0).forEach(answer);
    };
})();
