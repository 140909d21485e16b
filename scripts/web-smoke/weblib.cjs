// SPDX-License-Identifier: GPL-3.0-or-later
// What the smoke test and the start-up benchmark share: a server for the site, Debian's
// chromium through puppeteer-core, the trainer's window on the page, input by mouse and keys
// or by taps, and pixels read back from screenshots.
"use strict";
const path = require("path");
const zlib = require("zlib");
const {spawn} = require("child_process");
const puppeteer = require(require.resolve("puppeteer-core", {paths: [process.env.TRAINER_NPM_FOLDER || __dirname]}));

// python3 -m http.server on a free port of 127.0.0.1 (a service worker needs localhost or
// HTTPS); resolves once it answers.
function serve(folder) {
    return new Promise((resolve, reject) => {
        const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory", folder],
                             {stdio: ["ignore", "pipe", "ignore"]});
        let text = "";
        server.stdout.on("data", data => {
            text += data;
            const found = /port (\d+)/.exec(text);
            if (found && !server.url) {
                server.url = "http://127.0.0.1:" + found[1] + "/";
                resolve({
                    url: server.url,
                    stop: () => new Promise(done => {
                        if (server.exitCode !== null || server.killed) return done();
                        server.once("exit", () => done());
                        server.kill();
                    }),
                });
            }
        });
        server.on("error", reject);
        setTimeout(() => reject(new Error("the web server did not start")), 10000);
    });
}

// Headless, as root without the sandbox; WebGL through SwiftShader.
function launch(profile) {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        userDataDir: profile,
        protocolTimeout: 120000,
        args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
               "--disable-background-timer-throttling", "--disable-renderer-backgrounding"],
    });
}

function collectErrors(page, errors) {
    page.on("pageerror", error => errors.push(String(error)));
    page.on("console", message => {
        if (message.type() === "error") errors.push(message.text());
    });
}

// A tablet in portrait (800 x 1280), Android's Chrome: touch only, and the page laid out
// as a phone's browser does it (the viewport meta tag counts).
async function emulateTablet(page) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setUserAgentOverride", {
        userAgent: "Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36",
        platform: "Linux armv8l",
    });
    await page.setViewport({width: 800, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
}

const frames = page => page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));

// Lets Qt handle what came in and draw it.
async function settle(page, ms = 250) {
    await frames(page);
    await new Promise(done => setTimeout(done, ms));
    await frames(page);
}

// Waits until the page holds the window of this size (the program sizes the page to each
// window as it shows) and it is drawn.
async function waitForWindow(page, [width, height], timeout = 90000) {
    try {
        await page.waitForFunction((w, h) => document.body.style.width === w + "px" && document.body.style.height === h + "px" &&
                                       document.getElementById("status").hidden,
                                   {timeout, polling: 50}, width, height);
    } catch (error) {
        return false;
    }
    await settle(page, 400);
    return true;
}

// A point of the window in the coordinates that input events and screenshots use: the
// visual viewport's, which a phone's browser scales and scrolls.
async function toViewport(page, [x, y]) {
    return page.evaluate((x, y) => {
        const body = document.body.getBoundingClientRect();
        const view = visualViewport;
        return [(body.left + x - view.offsetLeft) * view.scale, (body.top + y - view.offsetTop) * view.scale];
    }, x, y);
}

function desktopInput(page) {
    let session = null;
    const cdp = async () => session || (session = await page.createCDPSession());
    // Real key events with key, code and text (Qt reads these), on the Russian layout's key
    // for a Cyrillic letter.
    const russian = "йцукенгшщзхъфывапролджэячсмитьбю";
    const latin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
    const codes = {"[": "BracketLeft", "]": "BracketRight", ";": "Semicolon", "'": "Quote", ",": "Comma", ".": "Period"};
    async function key(keyName, code, text, keyCode) {
        const s = await cdp();
        const event = {key: keyName, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode};
        await s.send("Input.dispatchKeyEvent", {type: "keyDown", ...event, ...(text ? {text, unmodifiedText: text} : {})});
        await s.send("Input.dispatchKeyEvent", {type: "keyUp", ...event});
    }
    return {
        async click(point) {
            const [x, y] = await toViewport(page, point);
            await page.mouse.click(x, y, {delay: 30});
            await settle(page, 150);
        },
        async type(text) {
            for (const c of text) {
                const physical = russian.includes(c) ? latin[russian.indexOf(c)] : c;
                const code = codes[physical] || "Key" + physical.toUpperCase();
                await key(c, code, c, physical.toUpperCase().charCodeAt(0));
            }
            await settle(page, 100);
        },
        async erase(count) {
            for (let i = 0; i < count; ++i) await key("Backspace", "Backspace", "", 8);
            await settle(page, 100);
        },
    };
}

// Taps for clicks; letters as an on-screen keyboard gives them (inserted text).
function touchInput(page) {
    let session = null;
    const cdp = async () => session || (session = await page.createCDPSession());
    const tap = async point => {
        const [x, y] = await toViewport(page, point);
        await page.touchscreen.tap(x, y);
        await settle(page, 150);
    };
    return {
        click: tap,
        tapAnswer: tap,
        // A finger moved across the page, in the page's own coordinates (touch events; the
        // browser makes the scroll of them).
        async swipe([x0, y0], [x1, y1]) {
            await page.touchscreen.touchStart(x0, y0);
            for (let step = 1; step <= 10; ++step)
                await page.touchscreen.touchMove(x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10);
            await page.touchscreen.touchEnd();
            await settle(page, 300);
        },
        async type(text) {
            const s = await cdp();
            for (const c of text) await s.send("Input.insertText", {text: c});
            await settle(page, 100);
        },
        async erase(count) {
            const s = await cdp();
            for (let i = 0; i < count; ++i) {
                const event = {key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8};
                await s.send("Input.dispatchKeyEvent", {type: "keyDown", ...event});
                await s.send("Input.dispatchKeyEvent", {type: "keyUp", ...event});
            }
            await settle(page, 100);
        },
    };
}

// The whole visible page, decoded: {width, height, rgba}.
async function viewportPixels(page) {
    return decodePng(Buffer.from(await page.screenshot({type: "png"})));
}

async function windowPixel(page, point) {
    const image = await viewportPixels(page);
    const [x, y] = (await toViewport(page, point)).map(Math.round);
    const i = 4 * (y * image.width + x);
    return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
}

// The width of what is drawn in an area of the window on a background colour: from the
// leftmost to the rightmost pixel that is not that colour (0: nothing).
async function inkWidth(page, [x0, y0, w, h], background) {
    const image = await viewportPixels(page);
    const [left, top] = await toViewport(page, [x0, y0]);
    const [right, bottom] = await toViewport(page, [x0 + w, y0 + h]);
    let first = Infinity, last = -Infinity;
    for (let y = Math.ceil(top); y < Math.floor(bottom); ++y)
        for (let x = Math.ceil(left); x < Math.floor(right); ++x) {
            const i = 4 * (y * image.width + x);
            if (!near([image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]], background, 40)) {
                first = Math.min(first, x);
                last = Math.max(last, x);
            }
        }
    return last < first ? 0 : Math.round((last - first + 1) / ((right - left) / w));
}

function near(seen, wanted, tolerance = 8) {
    return seen.every((value, i) => Math.abs(value - wanted[i]) <= tolerance);
}

// A screenshot of the window alone where the page is not scaled, else of what the screen
// shows.
async function windowShot(page, file) {
    const view = await page.evaluate(() => {
        const body = document.body.getBoundingClientRect();
        return {scale: visualViewport.scale, x: body.left + scrollX, y: body.top + scrollY, width: body.width, height: body.height};
    });
    if (Math.abs(view.scale - 1) > 0.01) return page.screenshot({path: file});
    // Not beyond the viewport: that resizes the page for the moment, which Qt would notice.
    return page.screenshot({path: file, captureBeyondViewport: false,
                            clip: {x: view.x, y: view.y, width: view.width, height: view.height}});
}

async function waitForSound(page, played) {
    await page.waitForFunction(n => globalThis.trainerSound && globalThis.trainerSound.played >= n,
                               {timeout: 10000, polling: 50}, played).catch(() => {});
    return page.evaluate(() => {
        const sound = globalThis.trainerSound;
        return sound ? {played: sound.played, state: sound.context ? sound.context.state : "none", seconds: sound.duration}
                     : {played: 0, state: "no sound object"};
    });
}

// Whether the service worker controls the page and its cache holds every file it lists.
async function waitForOfflineCopy(page, timeout = 60000) {
    const until = Date.now() + timeout;
    while (Date.now() < until) {
        const state = await page.evaluate(async () => {
            if (!navigator.serviceWorker || !navigator.serviceWorker.controller && !globalThis.trainerPage.offlineReady) return null;
            const worker = await (await fetch("sw.js", {cache: "no-store"})).text();
            const files = JSON.parse(/const FILES = (\[[^\]]*\])/.exec(worker)[1]);
            const name = "spelling-trainer-" + /const CACHE = "spelling-trainer-([^"]*)"/.exec(worker)[1];
            if (!(await caches.has(name))) return null;
            const cache = await caches.open(name);
            const missing = [];
            for (const file of files) if (!(await cache.match(file))) missing.push(file);
            return {files: files.length, missing};
        }).catch(() => null);
        if (state && state.missing.length === 0) {
            console.log("  offline copy: " + state.files + " files");
            return true;
        }
        await new Promise(done => setTimeout(done, 500));
    }
    return false;
}

// PNG as chromium writes it: 8 bits per channel, RGB or RGBA, not interlaced.
function decodePng(buffer) {
    let offset = 8, width = 0, height = 0, type = 0;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const kind = buffer.toString("latin1", offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (kind === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0) throw new Error("unexpected PNG format");
            type = body[9];
        } else if (kind === "IDAT") {
            data.push(body);
        }
        offset += 12 + length;
    }
    const channels = type === 6 ? 4 : type === 2 ? 3 : 0;
    if (!channels) throw new Error("unexpected PNG colour type " + type);
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? pixels[y * stride + x - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            let value = line[x];
            if (filter === 1) value += a;
            else if (filter === 2) value += b;
            else if (filter === 3) value += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[y * stride + x] = value & 0xFF;
        }
    }
    const rgba = Buffer.alloc(width * height * 4, 255);
    for (let i = 0; i < width * height; ++i)
        for (let k = 0; k < 3; ++k) rgba[4 * i + k] = pixels[channels * i + k];
    return {width, height, rgba};
}

module.exports = {serve, launch, collectErrors, emulateTablet, settle, waitForWindow, toViewport, desktopInput, touchInput,
                  windowPixel, inkWidth, near, windowShot, waitForSound, waitForOfflineCopy, decodePng, puppeteer, frames};
