// SPDX-License-Identifier: GPL-3.0-or-later
// What the smoke test and the start-up benchmark share: a server for the site, Debian's
// chromium and firefox-esr through puppeteer-core, the trainer's window on the page, input by
// mouse and keys or by taps, pixels read back from screenshots, QR codes read from pictures, and
// the files the page hands the browser to download.
//
// The helpers below work on a view: a page with goto, evaluate, click at a viewport point,
// type, backspace and a PNG screenshot; puppeteerView makes one of a puppeteer page,
// webdriver.cjs one of a WebDriver session. A bare puppeteer page is taken as well.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {spawn, spawnSync} = require("child_process");
const offline = require("./offline.cjs");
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

// Over WebDriver BiDi; the profile is one puppeteer fills with its preferences.
function launchFirefox(profile) {
    return puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
        headless: true,
        userDataDir: profile,
        protocolTimeout: 120000,
    });
}

// Real key events with key, code and text (Qt reads these), on the Russian layout's key for
// a Cyrillic letter; chromium's keyboard over DevTools would insert a Cyrillic letter as text.
const russian = "йцукенгшщзхъфывапролджэячсмитьбю";
const latin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
const codes = {"[": "BracketLeft", "]": "BracketRight", ";": "Semicolon", "'": "Quote", ",": "Comma", ".": "Period"};
function devToolsKeys(page) {
    let session = null;
    const cdp = async () => session || (session = await page.createCDPSession());
    async function key(keyName, code, text, keyCode) {
        const s = await cdp();
        const event = {key: keyName, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode};
        await s.send("Input.dispatchKeyEvent", {type: "keyDown", ...event, ...(text ? {text, unmodifiedText: text} : {})});
        await s.send("Input.dispatchKeyEvent", {type: "keyUp", ...event});
    }
    return {
        async type(text) {
            for (const c of text) {
                const physical = russian.includes(c) ? latin[russian.indexOf(c)] : c;
                await key(c, codes[physical] || "Key" + physical.toUpperCase(), c, physical.toUpperCase().charCodeAt(0));
            }
        },
        async backspace(count) {
            for (let i = 0; i < count; ++i) await key("Backspace", "Backspace", "", 8);
        },
        // A key that is not a letter ("Tab", "Enter", "ArrowDown"), by its name and key code.
        press: (name, keyCode, text = "") => key(name, name, text, keyCode),
    };
}

// keys: "devtools" (chromium) or "actions" (puppeteer's keyboard, which over WebDriver BiDi
// sends every letter as a key).
function puppeteerView(page, keys = "devtools") {
    const keyboard = keys === "devtools" ? devToolsKeys(page) : {
        type: text => page.keyboard.type(text),
        async backspace(count) {
            for (let i = 0; i < count; ++i) await page.keyboard.press("Backspace");
        },
        press: name => page.keyboard.press(name),
    };
    return {
        isView: true,
        page,
        goto: url => page.goto(url, {waitUntil: "load"}),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (x, y) => page.mouse.click(x, y, {delay: 30}),
        type: keyboard.type,
        backspace: keyboard.backspace,
        press: keyboard.press,
        screenshot: async () => Buffer.from(await page.screenshot({type: "png"})),
    };
}
const asView = target => target.isView ? target : puppeteerView(target);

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

const frames = view => asView(view).evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
const sleep = ms => new Promise(done => setTimeout(done, ms));

// Lets Qt handle what came in and draw it.
async function settle(view, ms = 250) {
    await frames(view);
    await sleep(ms);
    await frames(view);
}

// Polls a function on the page until it gives something true; false when time runs out (a
// page still loading counts as not yet).
async function waitFor(view, fn, args = [], timeout = 10000, every = 50) {
    view = asView(view);
    const until = Date.now() + timeout;
    for (;;) {
        if (await view.evaluate(fn, ...args).catch(() => false)) return true;
        if (Date.now() > until) return false;
        await sleep(every);
    }
}

// Waits until the page holds the window of this size (the program sizes the page to each
// window as it shows) and it is drawn.
async function waitForWindow(view, [width, height], timeout = 90000) {
    const shown = await waitFor(view, (w, h) => document.body.style.width === w + "px" && document.body.style.height === h + "px" &&
                                    document.getElementById("status").hidden,
                                [width, height], timeout);
    if (shown) await settle(view, 400);
    return shown;
}

// A point of the window in the coordinates that input events and screenshots use: the
// visual viewport's, which a phone's browser scales and scrolls.
async function toViewport(view, [x, y]) {
    return asView(view).evaluate((x, y) => {
        const body = document.body.getBoundingClientRect();
        const view = visualViewport;
        return [(body.left + x - view.offsetLeft) * view.scale, (body.top + y - view.offsetTop) * view.scale];
    }, x, y);
}

function desktopInput(view) {
    return {
        async click(point) {
            const [x, y] = await toViewport(view, point);
            await view.click(x, y);
            await settle(view, 150);
        },
        async type(text) {
            await view.type(text);
            await settle(view, 100);
        },
        async erase(count) {
            await view.backspace(count);
            await settle(view, 100);
        },
        // A key that is not a letter, by its name and key code ("ArrowDown", 40).
        async press(name, keyCode, text) {
            await view.press(name, keyCode, text);
            await settle(view, 100);
        },
        // Text committed to the focused field by the browser's own editing, as an input method
        // or a pasted suggestion commits it (no key events).
        async commit(text) {
            await view.evaluate(text => document.execCommand("insertText", false, text), text);
            await settle(view, 100);
        },
    };
}

// Taps for clicks; letters as an on-screen keyboard gives them (inserted text). Chromium only:
// touch and inserted text go through DevTools.
function touchInput(view) {
    const page = view.page;
    let session = null;
    const cdp = async () => session || (session = await page.createCDPSession());
    const tap = async point => {
        const [x, y] = await toViewport(view, point);
        await page.touchscreen.tap(x, y);
        await settle(view, 150);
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
            await settle(view, 300);
        },
        async type(text) {
            const s = await cdp();
            for (const c of text) await s.send("Input.insertText", {text: c});
            await settle(view, 100);
        },
        // Text committed at once: a suggestion tapped, a correction, the end of a composition.
        async commit(text) {
            await (await cdp()).send("Input.insertText", {text});
            await settle(view, 100);
        },
        // A word being composed (the keyboard underlines it until it is committed).
        async compose(text) {
            await (await cdp()).send("Input.imeSetComposition", {text, selectionStart: text.length, selectionEnd: text.length});
            await settle(view, 100);
        },
        async erase(count) {
            const s = await cdp();
            for (let i = 0; i < count; ++i) {
                const event = {key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8};
                await s.send("Input.dispatchKeyEvent", {type: "keyDown", ...event});
                await s.send("Input.dispatchKeyEvent", {type: "keyUp", ...event});
            }
            await settle(view, 100);
        },
    };
}

// The whole visible page, decoded: {width, height, rgba}.
async function viewportPixels(view) {
    return decodePng(await asView(view).screenshot());
}

async function windowPixel(view, point) {
    const image = await viewportPixels(view);
    const [x, y] = (await toViewport(view, point)).map(Math.round);
    const i = 4 * (y * image.width + x);
    return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
}

// The width of what is drawn in an area of the window on a background colour: from the
// leftmost to the rightmost pixel that is not that colour (0: nothing).
async function inkWidth(view, [x0, y0, w, h], background) {
    const image = await viewportPixels(view);
    const [left, top] = await toViewport(view, [x0, y0]);
    const [right, bottom] = await toViewport(view, [x0 + w, y0 + h]);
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

// The pixels of an area of the window (window coordinates), cut from a screenshot of the
// viewport: {width, height, rgba}.
async function windowArea(view, [x, y, w, h]) {
    const image = await viewportPixels(view);
    const [left, top] = (await toViewport(view, [x, y])).map(v => Math.max(0, Math.round(v)));
    const [right, bottom] = (await toViewport(view, [x + w, y + h])).map(Math.round);
    const width = Math.max(0, Math.min(right, image.width) - left), height = Math.max(0, Math.min(bottom, image.height) - top);
    const rgba = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row)
        image.rgba.copy(rgba, row * width * 4, 4 * ((top + row) * image.width + left), 4 * ((top + row) * image.width + left + width));
    return {width, height, rgba};
}

// The share (0 to 1) of the pixels of two cuts of the same area that differ by more than
// `tolerance` in a colour channel; 1 where the cuts differ in size.
function changedShare(a, b, tolerance = 24) {
    if (a.width !== b.width || a.height !== b.height || !a.width || !a.height) return 1;
    let changed = 0;
    for (let i = 0; i < a.rgba.length; i += 4)
        if (Math.abs(a.rgba[i] - b.rgba[i]) > tolerance || Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) > tolerance ||
            Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > tolerance)
            ++changed;
    return changed / (a.width * a.height);
}

// The texts of the QR codes zbarimg (Debian's zbar-tools) reads in a picture file, in the
// order it finds them; none: [].
function readQrCodes(file) {
    const result = spawnSync("zbarimg", ["--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", file], {encoding: "utf8"});
    if (result.error) throw new Error("zbarimg: " + result.error.message);
    return result.stdout.split("\n").filter(line => line !== "");
}

// Downloads as Qt for WebAssembly starts them (QFileDialog::saveFileContent): a Blob behind
// an object URL, and an <a download="NAME"> element clicked. From now on the page notes each
// such click with its Blob (globalThis.smokeDownloads); passOn: whether the click then goes
// on to the browser, which downloads the file, or stops there.
async function noteDownloads(view, passOn) {
    await asView(view).evaluate(passOn => {
        if (globalThis.smokeDownloads) {
            globalThis.smokeDownloads.passOn = passOn;
            return;
        }
        const blobs = new Map();
        const downloads = globalThis.smokeDownloads = {list: [], passOn};
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = function (object) {
            const url = createObjectURL.call(URL, object);
            if (object instanceof Blob) blobs.set(url, object);
            return url;
        };
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
            if (this.hasAttribute("download") && blobs.has(this.href)) {
                downloads.list.push({name: this.download, blob: blobs.get(this.href)});
                blobs.delete(this.href);
                if (!downloads.passOn) return undefined;
            }
            return click.call(this);
        };
    }, passOn);
}

// How many downloads the page has noted so far.
const downloadCount = view => asView(view).evaluate(() => globalThis.smokeDownloads ? globalThis.smokeDownloads.list.length : 0);

// The download noted as number `index` (from 0), once it comes: {name, type, bytes}, its bytes
// read from its Blob in the page; null if none came in time.
async function takeDownload(view, index, timeout = 30000) {
    view = asView(view);
    if (!(await waitFor(view, i => globalThis.smokeDownloads && globalThis.smokeDownloads.list.length > i, [index], timeout, 200)))
        return null;
    const taken = await view.evaluate(async i => {
        const download = globalThis.smokeDownloads.list[i];
        const bytes = new Uint8Array(await download.blob.arrayBuffer());
        let text = "";
        for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
        return {name: download.name, type: download.blob.type, base64: btoa(text)};
    }, index);
    return {name: taken.name, type: taken.type, bytes: Buffer.from(taken.base64, "base64")};
}

function near(seen, wanted, tolerance = 8) {
    return seen.every((value, i) => Math.abs(value - wanted[i]) <= tolerance);
}

// A screenshot of the window alone where the page is not scaled, else of what the screen
// shows. Cut from the viewport's screenshot here, the same in every engine (a clip beyond the
// viewport would resize the page for the moment, which Qt would notice).
async function windowShot(view, file) {
    view = asView(view);
    const box = await view.evaluate(() => {
        const body = document.body.getBoundingClientRect();
        return {scale: visualViewport.scale, x: body.left, y: body.top, width: body.width, height: body.height};
    });
    const png = await view.screenshot();
    if (Math.abs(box.scale - 1) > 0.01) return fs.writeFileSync(file, png);
    const image = decodePng(png);
    const left = Math.max(0, Math.round(box.x)), top = Math.max(0, Math.round(box.y));
    const width = Math.min(Math.round(box.width), image.width - left), height = Math.min(Math.round(box.height), image.height - top);
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y)
        image.rgba.copy(rgba, y * width * 4, 4 * ((top + y) * image.width + left), 4 * ((top + y) * image.width + left + width));
    fs.writeFileSync(file, encodePng({width, height, rgba}));
}

// What the page shows of the trainer's sound once it has played `played` words (or 10 s on).
async function waitForSound(view, played) {
    await waitFor(view, n => globalThis.trainerSound && globalThis.trainerSound.played >= n, [played]);
    // Whether the context's clock runs: it stands still where the engine has no output.
    return asView(view).evaluate(async () => {
        const sound = globalThis.trainerSound;
        if (!sound) return {played: 0, state: "no sound object"};
        const clock = sound.context ? sound.context.currentTime : 0;
        await new Promise(done => setTimeout(done, 300));
        return {requested: sound.requested, played: sound.played, state: sound.context ? sound.context.state : "none",
                seconds: sound.duration, clock: sound.context ? Math.round((sound.context.currentTime - clock) * 1000) + " ms in 300" : "none"};
    });
}

// Whether the browser keeps one offline copy of the site, complete, of the page's version.
async function waitForOfflineCopy(view, timeout = 60000) {
    view = asView(view);
    const version = await view.evaluate(() => /const siteVersion = "([^"]*)"/.exec(document.documentElement.innerHTML)[1])
        .catch(() => null);
    const seen = await offline.waitForOfflineCopy(view, version, timeout);
    if (!offline.isOnlyCopy(seen, version)) {
        console.log("  offline copies: " + JSON.stringify(seen) + ", the page's version " + version);
        return false;
    }
    return true;
}

// PNG as the engines write it: 8 bits per channel, RGB or RGBA, not interlaced.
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

// RGBA, 8 bits per channel, unfiltered.
function encodePng({width, height, rgba}) {
    const raw = Buffer.alloc(height * (width * 4 + 1));
    for (let y = 0; y < height; ++y) rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
    const chunk = (kind, body) => {
        const head = Buffer.alloc(8), tail = Buffer.alloc(4);
        head.writeUInt32BE(body.length);
        head.write(kind, 4, "latin1");
        tail.writeUInt32BE(zlib.crc32(Buffer.concat([head.subarray(4), body])));
        return Buffer.concat([head, body, tail]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk("IHDR", header),
                          chunk("IDAT", zlib.deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

// A teacher's list as a link carries it: "words=", then the text's UTF-8 bytes compressed as
// Qt's qCompress() does (their count, 4 bytes big-endian, then a zlib stream), in base64url.
// Made here independently of the program, so that a link from elsewhere is proved to open.
function listFragment(text) {
    const bytes = Buffer.from(text, "utf8");
    const count = Buffer.alloc(4);
    count.writeUInt32BE(bytes.length);
    return "words=" + Buffer.concat([count, zlib.deflateSync(bytes, {level: 9})]).toString("base64url");
}

module.exports = {serve, launch, listFragment, launchFirefox, puppeteerView, sleep, waitFor, encodePng, collectErrors, emulateTablet, settle, waitForWindow, toViewport, desktopInput, touchInput,
                  windowPixel, inkWidth, near, windowShot, waitForSound, waitForOfflineCopy, decodePng, puppeteer, frames,
                  windowArea, changedShare, readQrCodes, noteDownloads, downloadCount, takeDownload};
