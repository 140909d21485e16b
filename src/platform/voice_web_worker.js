// SPDX-License-Identifier: GPL-3.0-or-later
// The voice worker's messages (put before the worker's program when it is linked). The page
// sends the program's .wasm first, {wasm: bytes}: the page fetches it as it fetches its own
// files, from the offline copy of its version (a worker's own requests may reach a service
// worker of another version while the site updates). Then it sends {id, text}, and the
// worker answers {id, sampleRate, samples} with the word's 16-bit samples, in the order
// asked. Words asked for while the program still starts wait for it.
"use strict";
(() => {
    const waiting = [];
    let ready = false;
    let wasmArrived = null;
    const maxTextLength = 256;
    Module.instantiateWasm = (imports, receive) => {
        wasmArrived = bytes => WebAssembly.instantiate(bytes, imports)
            .then(result => receive(result.instance, result.module), error => abort(String(error)));
        return {};
    };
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
    self.onmessage = event => {
        const message = event.data;
        if (message && message.wasm instanceof ArrayBuffer) {
            if (wasmArrived) wasmArrived(message.wasm);
            wasmArrived = null;
        } else if (ready) {
            answer(message);
        } else {
            waiting.push(message);
        }
    };
    Module.onRuntimeInitialized = () => {
        ready = true;
        waiting.splice(0).forEach(answer);
    };
})();
