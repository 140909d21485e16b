// SPDX-License-Identifier: GPL-3.0-or-later
// Smoke test of the site in one browser engine: serves the site on 127.0.0.1, walks the
// trainer with the mouse and real key events, then again from the service worker's cache with
// the server stopped, then (chromium only: touch goes through DevTools) as a tablet with taps
// only. Screenshots go to the output folder. Engines: chromium and firefox headless through
// puppeteer-core, webkit (WebKitGTK's MiniBrowser, on the X display in DISPLAY) through
// WebDriver.
//
// Usage: node smoke.cjs ENGINE SITE_FOLDER OUTPUT_FOLDER
// (TRAINER_NPM_FOLDER: the folder whose node_modules holds puppeteer-core)
"use strict";
const path = require("path");
const fs = require("fs");
const os = require("os");
const zlib = require("zlib");
const web = require("./weblib.cjs");
const {startWebKit} = require("./webdriver.cjs");

const [engine, site, out] = process.argv.slice(2);
if (!engine || !site || !out) {
    console.error("usage: node smoke.cjs chromium|firefox|webkit SITE_FOLDER OUTPUT_FOLDER");
    process.exit(2);
}
fs.mkdirSync(out, {recursive: true});

let failures = 0;
let passes = 0;
let skips = 0;
const say = text => console.log(engine + ": " + text);
function pass(text) {
    passes += 1;
    say("PASS " + text);
}
function fail(text) {
    failures += 1;
    say("FAIL " + text);
}
// What cannot be checked in this engine here, and what was seen instead.
function skip(text, why) {
    skips += 1;
    say("SKIP " + text + ": " + why);
}
function check(condition, text, detail) {
    if (condition) pass(text);
    else fail(text + (detail ? " (" + detail + ")" : ""));
    return condition;
}

// The windows by their designed sizes (the .ui files), which the page takes on as each
// shows; the places below are the controls' centres in window coordinates, from the same
// files.
const MAIN = [685, 515], ABOUT = [630, 490], MODULES = [790, 460], LEVELS = [930, 635], EASY = [800, 555],
      HARD = [615, 490], OWN = [800, 562];
const at = {
    start: [343, 400],          // TForm1 Button1 "START"
    about: [148, 474],          // TForm1 Button2 "О проекте"
    aboutBack: [316, 456],      // TfAbout Button1 "На главную"
    module1: [150, 170],        // TForm3 Button2 "Module 1"
    easy1: [184, 373],          // TForm2 Button20, block 1 of module 1, easy
    hard1: [184, 481],          // TForm2 Button22, block 1 of module 1, hard
    easyGo: [393, 468],         // TEasy Button1 "Начать" / "Проверить" / "Далее"
    easyChoice1: [212, 170],    // TEasy RadioButton1, at its indicator
    easyChoice2: [212, 252],    // TEasy RadioButton2
    easyChoice3: [212, 334],    // TEasy RadioButton3
    easySpeaker: [622, 94],     // TEasy's speaker button (44 x 44 at 600, 72)
    easyLevels: [677, 471],     // TEasy Button2 "Уровень сложности"
    hardGo: [301, 449],         // THard Button1
    hardAnswer: [308, 190],     // THard Edit1
    hardHome: [73, 448],        // THard Button2 "На главную"
    ownEasy: [670, 219],        // TOwnWords EasyButton "Лёгкий уровень"
    ownLink: [408, 524],        // TOwnWords LinkButton "Ссылка"
    ownOpen: [99, 524],         // TOwnWords OpenButton "Открыть…"
    ownBlocks: [209, 78],       // TOwnWords BlockBox "Слова из учебника…"
    ownTakeBlock: [464, 78],    // TOwnWords TakeBlockButton "Взять"
    ownDictation: [670, 375],   // TOwnWords DictationButton "Диктант"
    hardLevels: [534, 448],     // THard Button3 "Выбор уровня"
};
// Background colours, as the windows set them (#RRGGBB of their 0xBBGGRR values).
const colour = {
    easyWrong: [0xFF, 0x86, 0x80], easyRight: [0x80, 0xFF, 0x99],
    hardWrong: [0xFC, 0x70, 0x70], hardRight: [0x94, 0xFA, 0x72], hardQuestion: [0xFF, 0xE2, 0x80],
};
// The keyboard hint under the answer box of the hard level, and its second line, which names
// the keys.
const hintArea = [8, 319, 599, 40];
const hintKeysLine = [8, 342, 599, 17];

async function walk(view, name, input) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
    // The first window may wait for the download; the others come at once.
    const shown = async (size, what, timeout = 20000) => check(await web.waitForWindow(view, size, timeout), name + ": " + what + " shown");

    if (!(await shown(MAIN, "main page", 90000))) return;
    await shot("1-main-page");
    await input.click(at.about);
    if (await shown(ABOUT, "About")) {
        await shot("2-about");
        await input.click(at.aboutBack);
        await shown(MAIN, "main page again after About");
    }
    await input.click(at.start);
    if (!(await shown(MODULES, "module chooser after START"))) return;
    await shot("3-module-chooser");
    await input.click(at.module1);
    if (!(await shown(LEVELS, "block and level chooser after Module 1"))) return;
    await shot("4-level-chooser");
    if (input.swipe) {
        // Wider than the tablet: a swipe beside the window scrolls the rest of it into view.
        const shift = () => view.evaluate(() => scrollX + visualViewport.offsetLeft);
        const before = await shift();
        await input.swipe([700, 1180], [300, 1180]);
        const after = await shift();
        check(before === 0 && after >= LEVELS[0] - 800, name + ": a swipe beside the wide window scrolls to its right edge",
              "moved " + before + " → " + after + " px");
        await shot("4b-level-chooser-scrolled");
        await input.swipe([300, 1180], [700, 1180]);
    }
    await input.click(at.easy1);
    if (!(await shown(EASY, "easy level of block 1"))) return;

    // The first question of the block: "Tr__ house", the second choice ("ee") is right.
    await input.click(at.easyGo);
    await web.settle(view);
    await shot("5-easy-question");
    await input.click(at.easySpeaker);
    const sound = await web.waitForSound(view, 1);
    const heard = name + ": the speaker button plays the word through Web Audio";
    if (sound.played >= 1 && sound.state !== "running" && engines[engine].silent)
        skip(heard, "decoded and started, but " + engines[engine].silent + " " + JSON.stringify(sound));
    else
        check(sound.played >= 1 && sound.state === "running", heard, JSON.stringify(sound));
    await input.click(at.easyChoice1);
    await input.click(at.easyGo);
    await web.settle(view);
    let seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.easyWrong), name + ": a wrong choice turns the easy window red", seen.join(","));
    await shot("6-easy-wrong");
    await input.click(at.easyChoice2);
    await input.click(at.easyGo);
    await web.settle(view);
    seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.easyRight), name + ": the right choice turns it green", seen.join(","));
    await shot("7-easy-right");

    await input.click(at.easyLevels);
    if (!(await shown(LEVELS, "level chooser from the easy level"))) return;
    await input.click(at.hard1);
    if (!(await shown(HARD, "hard level of block 1"))) return;
    // The first word is "chair", its letters shuffled.
    await input.click(at.hardGo);
    await web.settle(view);
    seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.hardQuestion), name + ": the hard level asks", seen.join(","));
    const hintBefore = await web.inkWidth(view, hintArea, colour.hardQuestion);
    if (input.tapAnswer) {
        await input.tapAnswer(at.hardAnswer);
        const focused = await view.evaluate(() => document.activeElement && document.activeElement.tagName);
        check(focused === "INPUT", name + ": tapping the answer box focuses a text field (the on-screen keyboard)",
              "focus on " + focused);
    }
    await input.type("с");  // Cyrillic es, on the key of the Latin c
    await web.settle(view);
    const hintShown = await web.inkWidth(view, hintArea, colour.hardQuestion);
    check(hintBefore === 0 && hintShown > 150, name + ": a Cyrillic letter brings up the keyboard hint",
          "ink " + hintBefore + " → " + hintShown + " px wide");
    const hint = await web.inkWidth(view, hintKeysLine, colour.hardQuestion);
    await shot("8-hard-hint");
    await input.erase(1);
    await web.settle(view);
    check((await web.inkWidth(view, hintArea, colour.hardQuestion)) === 0, name + ": the hint goes with the letter");
    await input.type("chiar");
    await input.click(at.hardGo);
    await web.settle(view);
    seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.hardWrong), name + ": a wrong word turns the hard window red", seen.join(","));
    await shot("9-hard-wrong");
    // The verdict moved the focus to the button; back into the answer box.
    await input.click(at.hardAnswer);
    await input.erase(5);
    await input.type("chair");
    await input.click(at.hardGo);
    await web.settle(view);
    seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.hardRight), name + ": the right word turns it green", seen.join(","));
    await shot("10-hard-right");
    await input.click(at.hardHome);
    await shown(MAIN, "main page from the hard level");
    return hint;
}

// A teacher's list, carried by a link (web.listFragment) made independently of the program.
const OWN_LIST = "# Неделя 5\ncat - кошка\nfootball - футбол\nrabbit - кролик\nwindow - окно\n" +
                 "pencil - карандаш\nsnowman - снеговик\n";
const listFragment = web.listFragment;
function listFromFragment(fragment) {
    try {
        return zlib.inflateSync(Buffer.from(fragment.replace(/^#?words=/, ""), "base64url").subarray(4)).toString("utf8");
    } catch (error) {
        return "(unreadable: " + error.message + ")";
    }
}

// A link that carries a list opens the own-words window with it; its easy level is answered
// wrong and right (the draw is random: each answer is tried until the window turns green),
// and «Ссылка» gives the same list back in the address.
async function ownWordsWalk(view, name, input, siteUrl) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
    const shown = async (size, what, timeout = 20000) => check(await web.waitForWindow(view, size, timeout), name + ": " + what + " shown");
    await view.goto(siteUrl + "#" + listFragment(OWN_LIST))
        .catch(error => fail(name + ": the link did not load: " + error));
    if (!(await shown(OWN, "own words from a link", 90000))) return;
    await shot("11-own-words");
    await input.click(at.ownEasy);
    if (!(await shown(EASY, "easy level of the list"))) return;
    let wrong = 0, right = 0, other = [];
    for (let question = 0; question < 6; ++question) {
        await input.click(at.easyGo);  // Начать, then Далее
        await web.settle(view);
        for (const choice of [at.easyChoice1, at.easyChoice2, at.easyChoice3]) {
            await input.click(choice);
            await input.click(at.easyGo);
            await web.settle(view);
            const seen = await web.windowPixel(view, [4, 4]);
            if (web.near(seen, colour.easyRight)) {
                if (!right++) await shot("12-own-easy-right");
                break;
            }
            if (web.near(seen, colour.easyWrong)) {
                if (!wrong++) await shot("12-own-easy-wrong");
            } else {
                other.push(seen.join(","));
            }
        }
    }
    check(right === 6 && wrong > 0 && other.length === 0,
          name + ": the list's six easy questions answered wrong and right (red, then green)",
          right + " right, " + wrong + " wrong, other colours: " + other.join(" "));
    await input.click(at.easyGo);  // the last Далее: the end of the run
    await web.settle(view);
    await shot("13-own-easy-end");
    await input.click(at.easyLevels);
    if (!(await shown(OWN, "the list again after its easy level"))) return;
    await input.click(at.ownLink);
    await web.settle(view);
    const fragment = await view.evaluate(() => location.hash);
    check(listFromFragment(fragment) === OWN_LIST, name + ": «Ссылка» puts the same list into the address",
          fragment.slice(0, 60));
    await openListFile(view, name, input);
    if (view.page && engine === "chromium") await dropListFile(view, name);
    if (engine === "chromium") await dictation(view, name, input);
}

// Module 1's first block taken into the box from the list of blocks, then played
// as a dictation: the first word starts sounding when its question appears, and typed right
// it turns the window green.
const MODULE1_BLOCK1 = "# Module 1, My Home!\ntree house - домик на дереве\nradio - радио\nbed - кровать\n" +
                       "table - стол\nchair - стул\n";
async function dictation(view, name, input) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
    // The list of blocks opens over its box, its first block where the box was: a second
    // click there chooses it.
    await input.click(at.ownBlocks);
    await web.settle(view);
    await shot("16-own-list-of-blocks");
    await input.click(at.ownBlocks);
    await web.settle(view);
    await input.click(at.ownTakeBlock);
    await web.settle(view);
    await shot("17-own-textbook-block");
    const list = await listInTheLink(view);
    check(list === MODULE1_BLOCK1, name + ": Module 1's first block taken into the box from the list of blocks",
          JSON.stringify(list.slice(0, 60)));
    const before = await view.evaluate(() => globalThis.trainerSound ? globalThis.trainerSound.played : 0);
    await input.click(at.ownDictation);
    if (!check(await web.waitForWindow(view, HARD, 20000), name + ": the dictation shown")) return;
    await input.click(at.hardGo);  // Начать: the first word is said
    const sound = await web.waitForSound(view, before + 1);
    check(sound.played === before + 1 && sound.state === "running", name + ": the dictation's first word starts sounding with its question",
          JSON.stringify(sound));
    await shot("18-dictation-question");
    await input.click(at.hardAnswer);
    await input.type("tree house");
    await input.click(at.hardGo);
    await web.settle(view);
    check(web.near(await web.windowPixel(view, [4, 4]), colour.hardRight), name + ": the heard word typed right turns the window green");
    await shot("19-dictation-right");
    await input.click(at.hardLevels);
    await web.waitForWindow(view, OWN, 20000);
}

// «Ссылка» clicked; the list the address then carries.
async function listInTheLink(view) {
    await view.click(...(await web.toViewport(view, at.ownLink)));
    await web.settle(view);
    return listFromFragment(await view.evaluate(() => location.hash));
}

// A list as Excel saves it as «Текст Юникод» (UTF-16 with a byte order mark, tabs, CR LF, a
// row naming the columns), opened through «Открыть…» and the page's file picker; «Ссылка»
// then gives back the box's text, which must be the file's own, every letter intact.
const UNICODE_LIST = path.join(__dirname, "../../tests/data/teacher-files/excel-unicode-text.txt");
async function openListFile(view, name, input) {
    const bytes = fs.readFileSync(UNICODE_LIST);
    const expected = bytes.subarray(2).toString("utf16le").replace(/\r\n/g, "\n");
    if (view.page && engine === "chromium") {
        // The browser's own file picker, answered through DevTools.
        const [chooser] = await Promise.all([view.page.waitForFileChooser({timeout: 15000}), input.click(at.ownOpen)]);
        await chooser.accept([UNICODE_LIST]);
    } else {
        // No way here to answer this engine's picker: the page's file input is handed the file
        // as the picker would hand it (a File in its files, then "change").
        await view.evaluate((fileName, base64) => {
            const data = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
            const click = HTMLInputElement.prototype.click;
            HTMLInputElement.prototype.click = function () {
                if (this.type !== "file") return click.call(this);
                HTMLInputElement.prototype.click = click;
                const transfer = new DataTransfer();
                transfer.items.add(new File([data], fileName, {type: "text/plain"}));
                this.files = transfer.files;
                this.dispatchEvent(new Event("change"));
            };
        }, path.basename(UNICODE_LIST), bytes.toString("base64"));
        await input.click(at.ownOpen);
    }
    await web.settle(view, 500);
    await web.windowShot(view, path.join(out, name + "-14-own-unicode-file.png"));
    const list = await listInTheLink(view);
    check(list === expected, name + ": a UTF-16 list from Excel opened through «Открыть…» fills the box, every letter intact",
          list.slice(0, 60));
}

// A list as Notepad on a Russian Windows saves it (Windows-1251) dragged from the desktop and
// dropped on the list box, as the browser delivers a real drop (DevTools' drag events carry
// the file): it fills the box as «Открыть…» would, and the page stays.
const ANSI_LIST = path.join(__dirname, "../../tests/data/teacher-files/notepad-ansi.txt");
async function dropListFile(view, name) {
    const expected = new TextDecoder("windows-1251").decode(fs.readFileSync(ANSI_LIST)).replace(/\r\n/g, "\n");
    const [x, y] = await web.toViewport(view, [274, 280]);  // the list box (WordsEdit at 24,128, 500 x 304)
    const session = await view.page.createCDPSession();
    const data = {items: [], files: [ANSI_LIST], dragOperationsMask: 1};
    for (const type of ["dragEnter", "dragOver", "drop"])
        await session.send("Input.dispatchDragEvent", {type, x, y, data});
    await web.settle(view, 500);
    await web.windowShot(view, path.join(out, name + "-15-own-dropped-file.png"));
    const list = await listInTheLink(view);
    check(list === expected, name + ": a Windows-1251 list dropped on the box fills it, every letter intact",
          list.slice(0, 60));
}

// The page's size in every engine: the widest window (930 x 635) fits.
const VIEWPORT = {width: 1100, height: 760};

function puppeteerEngine(browser, keys, errors) {
    return {
        browser,
        version: browser.version(),
        async open() {
            const page = await browser.newPage();
            web.collectErrors(page, errors);
            await page.setViewport(VIEWPORT);
            return web.puppeteerView(page, keys);
        },
        closeView: view => view.page.close(),
        close: () => browser.close(),
    };
}

// How each engine is started and given a page. WebKit's MiniBrowser has one window: a new
// page is the same one, blank again.
const engines = {
    chromium: {
        start: async (profile, errors) => puppeteerEngine(await web.launch(profile), "devtools", errors),
        tablet: true,
    },
    // Headless, but its WebGL needs the X display's GL (without one: no WebGL context).
    firefox: {
        start: async (profile, errors) => puppeteerEngine(await web.launchFirefox(profile), "actions", errors),
        display: true,
        // Headless firefox here has no sound output: the context stays suspended and its clock
        // stands still, with autoplay allowed by its preferences as well.
        silent: "headless firefox has no sound output here (the context stays suspended, its clock stands still)",
    },
    webkit: {
        display: true,
        console: "WebDriver classic gives no console log, and MiniBrowser's console output does not come through WebKitWebDriver",
        async start() {
            const webkit = await startWebKit();
            return {
                version: "WebKitGTK " + webkit.view.version,
                async open() {
                    await webkit.view.setViewport(VIEWPORT.width, VIEWPORT.height);
                    return webkit.view;
                },
                closeView: view => view.goto("about:blank"),
                close: webkit.close,
            };
        },
    },
};

// Milliseconds from navigation to the first drawn frame of the first window; null: none came.
async function firstFrame(view) {
    await web.waitFor(view, () => performance.getEntriesByName("first-window-frame").length > 0, [], 90000);
    const time = await view.evaluate(() => performance.getEntriesByName("first-window-frame").map(entry => entry.startTime)[0]);
    return typeof time === "number" ? Math.round(time) : null;
}

async function main() {
    if (!engines[engine]) throw new Error("no engine " + engine + "; there are " + Object.keys(engines).join(", "));
    if (engines[engine].display && !process.env.DISPLAY) throw new Error(engine + " needs an X display (DISPLAY)");
    const server = await web.serve(site);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-smoke-"));
    const errors = [];
    const browser = await engines[engine].start(profile, errors);
    say("browser " + (await browser.version));
    try {
        // Online, with the mouse and the keyboard.
        let view;
        const only = process.env.TRAINER_SMOKE_ONLY;
        let desktopHint = 0;
        if (!only || only === "desktop") {
            view = await browser.open();
            await view.goto(server.url);
            const frame = await firstFrame(view);
            // Nothing further can work; the page says why.
            if (frame === null)
                throw new Error("no window drawn: " + (await view.evaluate(() => document.getElementById("status").textContent.trim())));
            say("first frame " + frame + " ms after navigation");
            desktopHint = await walk(view, "online", web.desktopInput(view));
            check(await web.waitForOfflineCopy(view), "online: the service worker keeps every file of the site");
            await ownWordsWalk(view, "online", web.desktopInput(view), server.url);
            await browser.closeView(view);

            // Offline: the server stopped (and where the engine can, the network cut off); the
            // same profile. Whatever loads now comes from the service worker's cache.
            await server.stop();
            view = await browser.open();
            if (view.page) {
                await view.page.setOfflineMode(true).then(() => say("offline: the network cut off as well"),
                                                          error => say("offline: the network stays on: " + error.message));
            }
            await view.goto(server.url).catch(error => fail("offline: the page did not load: " + error));
            say("first frame from the offline copy: " + ((await firstFrame(view)) ?? "none") + " ms");
            await walk(view, "offline", web.desktopInput(view));
            await ownWordsWalk(view, "offline", web.desktopInput(view), server.url);
            await browser.closeView(view);
        }

        // A tablet in portrait, taps only, the on-screen keyboard's typing: a fresh profile.
        if (engines[engine].tablet && (!only || only === "touch")) {
            const restarted = await web.serve(site);
            const context = await browser.browser.createBrowserContext();
            const page = await context.newPage();
            web.collectErrors(page, errors);
            await web.emulateTablet(page);
            await page.goto(restarted.url, {waitUntil: "load"});
            view = web.puppeteerView(page);
            const tabletHint = await walk(view, "touch", web.touchInput(view));
            if (desktopHint && tabletHint)
                check(tabletHint > desktopHint + 60, "touch: the hint names the tablet's keys (longer than the desktop's)",
                      desktopHint + " and " + tabletHint + " px");
            await page.close();
            await context.close();
            await restarted.stop();
        }
    } finally {
        await browser.close();
        await server.stop();
        fs.rmSync(profile, {recursive: true, force: true});
    }
    const serious = errors.filter(text => !/favicon|ERR_INTERNET_DISCONNECTED/.test(text));
    if (engines[engine].console) skip("no errors on the pages' consoles", engines[engine].console);
    else check(serious.length === 0, "no errors on the pages' consoles", serious.slice(0, 5).join(" | "));
    say("screenshots in " + out);
    say(passes + " passed, " + failures + " failed, " + skips + " skipped");
    process.exit(failures ? 1 : 0);
}

main().catch(error => {
    console.error(error);
    say("FAIL the walk stopped: " + error.message);
    say(passes + " passed, " + (failures + 1) + " failed, " + skips + " skipped");
    process.exit(1);
});
