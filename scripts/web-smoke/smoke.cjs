// SPDX-License-Identifier: GPL-3.0-or-later
// Smoke test of the site in one browser engine: serves the site on 127.0.0.1, walks the
// trainer with the mouse and real key events, then again from the service worker's cache with
// the server stopped, then (chromium only: touch goes through DevTools) as a tablet with taps
// only. In the own-words window, the QR code of «Ссылка»'s view is read from a screenshot
// (zbarimg), and the worksheet «Листок для печати» makes is caught as the page hands it to the
// browser and read back with poppler-utils (its text, its fonts, the QR code on page 1).
// Screenshots, the worksheets and their pages as PNG go to the output folder. Engines: chromium and firefox headless through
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
const {spawnSync} = require("child_process");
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
      HARD = [615, 490], OWN = [800, 562], RESULT = [780, 540], CLASS = [800, 562];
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
    ownEasy: [670, 205],        // TOwnWords EasyButton "Лёгкий уровень"
    ownLink: [408, 524],        // TOwnWords LinkButton "Ссылка"
    ownOpen: [99, 524],         // TOwnWords OpenButton "Открыть…"
    ownSave: [261, 524],        // TOwnWords SaveButton "Сохранить…"
    ownHelp: [464, 32],         // TOwnWords HelpButton "Справка"
    ownBox: [274, 280],         // TOwnWords WordsEdit, the list box
    ownWords: [653, 414],       // TForm3 OwnWordsButton "Свои слова"
    ownBlocks: [209, 78],       // TOwnWords BlockBox "Слова из учебника…"
    ownTakeBlock: [464, 78],    // TOwnWords TakeBlockButton "Взять"
    ownDictation: [670, 349],   // TOwnWords DictationButton "Диктант"
    ownWorksheet: [670, 451],   // TOwnWords WorksheetButton "Листок для печати"
    ownResult: [670, 397],      // TOwnWords ResultButton "Результат для учителя", once a level was played
    ownClassResults: [304, 32], // TOwnWords ClassResultsButton "Результаты учеников"
    easyResult: [692, 172],     // TEasy ResultButton "Результат для учителя", on the end screen of a list
    resultName: [234, 109],     // TResultForTeacher NameEdit "Имя и фамилия"
    resultBack: [666, 502],     // TResultForTeacher BackButton "Назад"
    linkCopy: [578, 449],       // TOwnWords CopyLinkButton "Скопировать", on the link's view
    linkClose: [670, 522],      // TOwnWords CloseLinkButton "Закрыть", on the link's view
    hardLevels: [534, 448],     // THard Button3 "Выбор уровня"
    hardMistakes: [308, 448],   // THard MistakesButton "Работа над ошибками", on the end screen
};
// Background colours, as the windows set them (#RRGGBB of their 0xBBGGRR values).
const colour = {
    easyWrong: [0xFF, 0x86, 0x80], easyRight: [0x80, 0xFF, 0x99],
    hardWrong: [0xFC, 0x70, 0x70], hardRight: [0x94, 0xFA, 0x72], hardQuestion: [0xFF, 0xE2, 0x80],
};
// Inside the own-words window's list box (WordsEdit at 24,128, 500 x 304), its frame left out:
// the link's view covers it, and it is drawn again when the view closes.
const ownBoxInside = [28, 132, 492, 296];
// The keyboard hint under the answer box of the hard level, and its second line, which names
// the keys.
const hintArea = [8, 319, 599, 40];
const hintKeysLine = [8, 342, 599, 17];

// Inside the button «Работа над ошибками» of the hard level's end screen (168,424, 280 x 48).
const hardOfferArea = [180, 430, 256, 36];

// Работа над ошибками, with real clicks and keys: the rest of block 1's words typed right,
// the end screen offers «chair», missed at the first check; its round asks it again, and
// the round typed right ends with no offer.
async function hardMistakes(view, name, input, shot) {
    const background = async () => web.windowPixel(view, [4, 4]);
    for (const word of ["radio", "table", "bed", "tree house"]) {
        await input.click(at.hardGo);
        await input.click(at.hardAnswer);
        await input.type(word);
        await input.click(at.hardGo);
    }
    await web.settle(view);
    const lastRight = await background();
    await input.click(at.hardGo);
    await web.settle(view);
    let ink = await web.inkWidth(view, hardOfferArea, colour.hardQuestion);
    check(web.near(lastRight, colour.hardRight) && ink > 150, name + ": the end screen of a run with a mistake offers «Работа над ошибками»",
          "last word " + lastRight.join(",") + ", offer " + ink + " px wide");
    await shot("10b-hard-end-mistakes");
    await input.click(at.hardMistakes);
    await web.settle(view);
    await input.click(at.hardAnswer);
    await input.type("chair");
    await input.click(at.hardGo);
    await web.settle(view);
    const seen = await background();
    check(web.near(seen, colour.hardRight), name + ": the round asks «chair» again, and takes it", seen.join(","));
    await shot("10c-hard-mistakes-round");
    await input.click(at.hardGo);
    await web.settle(view);
    ink = await web.inkWidth(view, hardOfferArea, colour.hardQuestion);
    check(ink === 0 && web.near(await background(), colour.hardQuestion), name + ": the round without mistakes ends with no offer",
          "ink " + ink + " px wide");
    await shot("10d-hard-mistakes-round-end");
}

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
    // The verdict moved the focus to the button; back into the answer box: the page's own
    // typing field takes the focus with it, and text committed to that field, as an input
    // method, a suggestion or the browser's own editing hands it over, reaches the box after
    // the keys typed before it.
    await input.click(at.hardAnswer);
    const field = await view.evaluate(() => document.activeElement && document.activeElement.tagName);
    check(field === "INPUT", name + ": the answer box with the focus has the page's typing field focused", "focus on " + field);
    await input.erase(5);
    await input.type("ch");
    await input.commit("air");
    check((await answerBoxText(view)) === "chair", name + ": keys and committed text fill the box in order", await answerBoxText(view));
    await input.click(at.hardGo);
    await web.settle(view);
    seen = await web.windowPixel(view, [4, 4]);
    check(web.near(seen, colour.hardRight), name + ": the right word turns it green", seen.join(","));
    await shot("10-hard-right");
    if (engine === "chromium" && !input.swipe) await hardMistakes(view, name, input, shot);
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
// and «Ссылка» gives the same list back in the address, on the clipboard and as a QR code;
// «Листок для печати» makes a worksheet of it. Then lists from files and from the textbook.
// The guide from the own-words window: the site's copy of its page on lists is there (offline:
// from the service worker's copy), and «Справка» and F1 open it in a tab of its own.
async function guideFromThePage(view, name) {
    const page = await view.evaluate(() => fetch("guide/own-words.html").then(response => response.ok ? response.text() : "", () => ""));
    check(page.includes("<title>Свои слова"), name + ": the guide's page on lists comes from the site's copy");
    if (!view.page) {
        skip(name + ": «Справка» and F1 open the guide in a tab", "WebDriver classic here gives no way to follow a tab the page opens");
        return;
    }
    const browser = view.page.browser();
    // The page's own click and key, without waiting for its frames: the tab opened comes to
    // the front, and a page behind it draws none.
    const clickHelp = async () => {
        const [x, y] = await web.toViewport(view, at.ownHelp);
        await view.click(x, y);
    };
    for (const [how, act] of [["«Справка»", clickHelp], ["F1", () => view.press("F1", 112)]]) {
        const opened = browser.waitForTarget(target => target.url().includes("/guide/own-words.html"), {timeout: 20000})
            .catch(() => null);
        await act();
        const target = await opened;
        const tab = target && await target.page();
        let title = "";
        if (tab) {
            await tab.waitForFunction(() => document.readyState === "complete", {timeout: 20000}).catch(() => {});
            title = await tab.title().catch(error => "no title: " + error.message);
            await tab.close();
        }
        check(title.startsWith("Свои слова"), name + ": " + how + " opens the guide's page on lists in a tab", title || "no tab opened");
        await view.page.bringToFront();
        await web.settle(view);
    }
}

async function ownWordsWalk(view, name, input, siteUrl) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
    const shown = async (size, what, timeout = 20000) => check(await web.waitForWindow(view, size, timeout), name + ": " + what + " shown");
    await view.goto(siteUrl + "#" + listFragment(OWN_LIST))
        .catch(error => fail(name + ": the link did not load: " + error));
    if (!(await shown(OWN, "own words from a link", 90000))) return;
    await shot("11-own-words");
    await guideFromThePage(view, name);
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
    const result = await pupilResult(view, name, input);
    if (!result.back) await input.click(at.easyLevels);
    if (!(await shown(OWN, "the list again after its easy level"))) return;
    await voiceMakesWords(view, name);
    await ownDictation(view, name, input);
    if (engine === "chromium") {
        // The page may read the clipboard and write it without a click.
        await view.page.browser().defaultBrowserContext().overridePermissions(new URL(siteUrl).origin,
                                                                              ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"])
            .catch(error => say(name + ": clipboard permissions not granted: " + error.message));
    }
    const link = await linkView(view, name, input, {
        shot: "13b-own-link-view",
        then: async ({address}) => {
            await clipboardHoldsLink(view, name, input, address);
            await web.windowShot(view, path.join(out, name + "-13c-own-link-copied.png"));
        },
    });
    check(link.list === OWN_LIST, name + ": «Ссылка» puts the same list into the address", link.address.slice(0, 60));
    await worksheet(view, name, input, {list: OWN_LIST, link: link.address, tag: "own-list"});
    await openListFile(view, name, input);
    if (view.page && engine === "chromium") await dropListFile(view, name, input);
    const block = await textbookBlock(view, name, input);
    if (block) await worksheet(view, name, input, {list: MODULE1_BLOCK1, link: block.address, tag: "module-1-block-1"});
    if (block && engine === "chromium") await dictation(view, name, input);
    return result.link;
}

// The caption of the window the page's copy for screen readers names.
const shownCaption = view => view.evaluate(() => document.querySelector("canvas")?.getAttribute("aria-label") || "");

// «Результат для учителя» on the end screen of the list's easy level: the pupil's window, a
// name typed, shows the result as a QR code, which zbarimg reads from a screenshot as the
// site's address with the result in its fragment. Back in the own-words window, gives that
// address.
async function pupilResult(view, name, input) {
    await input.click(at.easyResult);
    if (!check(await web.waitForWindow(view, RESULT, 20000), name + ": «Результат для учителя» opens the pupil's result",
               await view.evaluate(() => document.body.style.width + " x " + document.body.style.height))) {
        await web.windowShot(view, path.join(out, name + "-13d-own-result-not-shown.png"));
        return {};
    }
    await input.click(at.resultName);
    await input.type("Маша");
    await web.settle(view, 400);
    const file = path.join(out, name + "-13d-own-result.png");
    await web.windowShot(view, file);
    const codes = web.readQrCodes(file);
    const address = await view.evaluate(() => location.href.split("#")[0]);
    check(codes.length === 1 && codes[0].startsWith(address + "#result="),
          name + ": the pupil's QR code is the site's address with the result (zbarimg reads it in the screenshot)",
          codes.map(code => code.slice(0, 80)).join(" | ") || "no code");
    await input.click(at.resultBack);
    const back = await web.waitForWindow(view, OWN, 20000) && (await shownCaption(view)) === "Свои слова";
    check(back, name + ": «Назад» leads from the result back to the list");
    return {link: codes[0], back};
}

// A pupil's result link opened in the tab, as a teacher taps it in the class chat: the
// teacher's table shows the run, and the page's copy for screen readers holds the table cell
// by cell, its column headings first.
async function classResults(view, name, link) {
    await view.goto(link).catch(error => fail(name + ": the result link did not load: " + error));
    const shown = await web.waitForWindow(view, CLASS, 90000) && await web.waitFor(view,
        () => document.querySelector("canvas")?.getAttribute("aria-label") === "Результаты учеников", [], 20000);
    if (!check(shown, name + ": the result link opens «Результаты учеников»")) return;
    await web.settle(view, 400);
    await web.windowShot(view, path.join(out, name + "-21-class-results.png"));
    // The first table of the window is the runs' (the hard words' is the second).
    const cells = await view.evaluate(() => [...(document.querySelector("#controls table")?.rows || [])]
        .map(row => [...row.cells].map(cell => cell.textContent)));
    check(cells.length === 2 && cells[0][0] === "Ученик" && cells[1][0] === "Маша" && cells[1][2] === "Лёгкий уровень"
          && /^\d из 6/.test(cells[1][4] || ""),
          name + ": the table holds the pupil's run, and the page's copy reads it cell by cell", JSON.stringify(cells).slice(0, 300));
}

// Leaving the page asks the browser's own question only while a list in the box is not
// saved. A beforeunload event dispatched to the page, as the browser dispatches it before it
// leaves, is prevented or not: an empty box; a list typed; the box emptied again; typed again
// and saved through «Сохранить…» (a download). A list that the address carries (after
// «Ссылка») asks nothing: ownWordsWalk() ended on one. Where the engine tells the page's
// dialogs (puppeteer), a reload with the list unsaved brings up the real question: stayed on,
// the list is still there; left, the page opens afresh.
async function leavingThePage(view, name, input, siteUrl) {
    const prevented = () => view.evaluate(() => {
        const event = new Event("beforeunload", {cancelable: true});
        dispatchEvent(event);
        return event.defaultPrevented;
    });
    const ownList = "cat - кошка";
    check(!(await prevented()), name + ": leaving the page asks nothing while the list is the one its address carries");
    await view.goto(siteUrl).catch(error => fail(name + ": the page did not load again: " + error));
    if (!check(await web.waitForWindow(view, MAIN, 90000), name + ": the main page shown again")) return;
    await input.click(at.start);
    await web.waitForWindow(view, MODULES, 20000);
    await input.click(at.ownWords);
    if (!check(await web.waitForWindow(view, OWN, 20000), name + ": the own-words window shown from the module chooser")) return;
    check(!(await prevented()), name + ": with the box empty, leaving the page asks nothing");
    await input.click(at.ownBox);
    await input.type(ownList);
    check(await prevented(), name + ": with a list typed, leaving the page is prevented (beforeunload)");
    await input.erase(ownList.length);
    check(!(await prevented()), name + ": with the box emptied again, leaving the page asks nothing");
    await input.type(ownList);
    await web.noteDownloads(view, false);
    const index = await web.downloadCount(view);
    await input.click(at.ownSave);
    const download = await web.takeDownload(view, index);
    check(download !== null && download.name === "Мои слова.txt" && download.bytes.toString("utf8").includes(ownList),
          name + ": «Сохранить…» hands the browser the list as «Мои слова.txt»", download ? download.name : "no download");
    check(!(await prevented()), name + ": with the list saved, leaving the page asks nothing");
    if (!view.page) {
        skip(name + ": the browser's own leave-page question on a reload", "WebDriver classic here gives no way to see the page's dialogs");
        return;
    }
    await input.click(at.ownBox);
    await input.type("!");
    const asked = [];
    const answer = accept => async dialog => {
        asked.push(dialog.type());
        await (accept ? dialog.accept() : dialog.dismiss());
    };
    let handler = answer(false);
    view.page.on("dialog", handler);
    await view.page.reload({timeout: 5000}).catch(() => {});
    view.page.off("dialog", handler);
    await web.settle(view, 500);
    // Still the own-words window, with its list still unsaved.
    const stayed = await web.waitForWindow(view, OWN, 5000) && await prevented();
    check(asked.join() === "beforeunload" && stayed, name + ": a reload with the list unsaved asks the browser's question; stayed on, the list is kept",
          "dialogs: " + JSON.stringify(asked) + ", list kept: " + stayed);
    await web.windowShot(view, path.join(out, name + "-20-own-leave-question-stayed.png"));
    handler = answer(true);
    view.page.on("dialog", handler);
    await view.page.reload({waitUntil: "load", timeout: 60000}).catch(error => fail(name + ": the page did not reload: " + error));
    view.page.off("dialog", handler);
    check(asked.length === 2 && await web.waitForWindow(view, MAIN, 90000), name + ": left through the question, the page opens afresh",
          "dialogs: " + JSON.stringify(asked));
}

// «Ссылка» clicked: the list's link goes into the address (and onto the clipboard), and a view
// over the whole window shows it as a QR code and as text. The QR code is read from a
// screenshot of the view and must be the address; the link's text box, as the page's copy of
// the window for screen readers holds it, too. `then` acts on the view while it shows; it is
// closed again by «Закрыть» (close: "button") or Escape ("escape"), and the list box must be
// back as it was. Gives the address and the list it carries.
async function linkView(view, name, input, {shot, close = "button", then}) {
    const box = await web.windowArea(view, ownBoxInside);
    await input.click(at.ownLink);
    await web.settle(view, 400);
    const address = await view.evaluate(() => location.href);
    const list = listFromFragment(address.split("#")[1] || "");
    const file = path.join(out, name + "-" + shot + ".png");
    await web.windowShot(view, file);
    const covered = web.changedShare(box, await web.windowArea(view, ownBoxInside));
    const codes = web.readQrCodes(file);
    check(codes.length === 1 && codes[0] === address, name + ": «Ссылка»'s view shows the link as a QR code (zbarimg reads it in the screenshot)",
          codes.length + " codes: " + codes.map(code => code.slice(0, 70)).join(" | ") + "; the address " + address.slice(0, 70));
    check(codes.length === 1 && listFromFragment(codes[0].split("#")[1] || "") === list,
          name + ": the QR code carries the list in the box", JSON.stringify((codes[0] ? listFromFragment(codes[0].split("#")[1] || "") : "").slice(0, 60)));
    const boxes = await view.evaluate(() => [...document.querySelectorAll("#controls [role=textbox]")].map(box => box.textContent));
    check(covered > 0.2 && boxes.length === 1 && boxes[0] === address,
          name + ": the view covers the window, its one text box holding the link",
          Math.round(covered * 100) + "% of the list box covered; text boxes: " + boxes.map(text => JSON.stringify(text.slice(0, 50))).join(", "));
    if (then) await then({address, list});
    if (close === "escape") await input.press("Escape", 27);
    else await input.click(at.linkClose);
    await web.settle(view, 300);
    const back = web.changedShare(box, await web.windowArea(view, ownBoxInside));
    check(back < 0.005, name + ": " + (close === "escape" ? "Escape" : "«Закрыть»") + " closes the view: the list box is back as it was",
          Math.round(back * 1000) / 10 + "% of its pixels differ");
    return {address, list};
}

// The clipboard after «Ссылка», and again after «Скопировать» with something else on it, as the
// page reads it (navigator.clipboard; chromium with the permission granted). Where the engine
// does not let the page read it, what it said instead.
async function clipboardHoldsLink(view, name, input, address) {
    const what = name + ": the clipboard holds the link after «Ссылка» and again after «Скопировать»";
    const read = () => view.evaluate(() => Promise.race([
        navigator.clipboard.readText().then(text => ({text})),
        new Promise(done => setTimeout(() => done({error: "no answer in 3 s"}), 3000)),
    ])).catch(error => ({error: error.message}));
    const seen = await read();
    if (seen.error) return skip(what, "the page may not read the clipboard here: " + seen.error);
    const first = seen.text;
    await view.evaluate(() => navigator.clipboard.writeText("something else")).catch(() => {});
    const other = (await read()).text || "";
    await input.click(at.linkCopy);
    await web.settle(view);
    const second = (await read()).text || "";
    const differs = text => text === address ? "the link" : JSON.stringify(text.slice(0, 60)) + " (" + text.length + " characters, the link's " +
        address.length + ", the same up to " + text.split("").findIndex((c, i) => c !== address[i]) + ")";
    check(first === address && other === "something else" && second === address, what,
          [differs(first), JSON.stringify(other), differs(second)].join(", then "));
}

// What Debian's PDF readers (poppler-utils) say of a file.
function poppler(command, ...args) {
    const result = spawnSync(command, args, {encoding: "utf8", maxBuffer: 64 << 20});
    if (result.error) throw new Error(command + ": " + result.error.message);
    return result.stdout;
}

// The fonts pdffonts lists, each as {name, type, emb}: its columns as its header's dashes
// mark them.
function pdfFonts(file) {
    const lines = poppler("pdffonts", file).split("\n");
    const dashes = lines.findIndex(line => /^-+( -+)+$/.test(line.trim()));
    if (dashes < 0) return [];
    const columns = [...lines[dashes].matchAll(/-+/g)].map(match => [match.index, match.index + match[0].length]);
    return lines.slice(dashes + 1).filter(line => line.trim()).map(line => {
        const cells = columns.map(([from, to], i) => line.slice(from, i + 1 < columns.length ? columns[i + 1][0] : undefined).trim());
        return {name: cells[0], type: cells[1], emb: cells[3]};
    });
}

// «Листок для печати» with `list` in the box: the PDF the page hands the browser, caught in the
// page, written to the output folder and read back as a reader reads it: its title, the
// answers' heading on its last page, every word and meaning of the list as text; every font
// embedded; on page 1, rendered at 300 dpi, a QR code of `link` (what «Ссылка» gives for the
// same text); under 300 KB. The window's notice names the file and the variant the sheet
// carries. In chromium the browser downloads it too: the same bytes arrive in the download
// folder.
async function worksheet(view, name, input, {list, link, tag}) {
    const title = /^#\s*(.*)$/m.exec(list)[1].trim();
    const pairs = list.split("\n").filter(line => line.trim() && !line.startsWith("#")).map(line => line.split(" - ").map(part => part.trim()));
    const downloads = engine === "chromium" ? path.join(out, name + "-downloads") : null;
    if (downloads) {
        // Over a session that stays open: the browser forgets the setting when its session ends.
        fs.mkdirSync(downloads, {recursive: true});
        const browser = view.page.browser();
        browser.smokeSession = browser.smokeSession || await browser.target().createCDPSession();
        await browser.smokeSession.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    }
    await web.noteDownloads(view, Boolean(downloads));
    const index = await web.downloadCount(view);
    await input.click(at.ownWorksheet);
    const download = await web.takeDownload(view, index);
    if (!check(download !== null, name + ": «Листок для печати» (" + tag + ") hands the browser a download", "no <a download> clicked in 30 s"))
        return;
    const file = path.join(out, name + "-worksheet-" + tag + ".pdf");
    fs.writeFileSync(file, download.bytes);
    const fileName = "Листок — " + title + ".pdf";
    check(download.name === fileName && download.bytes.subarray(0, 5).toString("latin1") === "%PDF-",
          name + ": the download is a PDF named «" + fileName + "»",
          JSON.stringify(download.name) + ", " + download.type + ", begins " + JSON.stringify(download.bytes.subarray(0, 8).toString("latin1")));
    const kilobytes = Math.round(download.bytes.length / 102.4) / 10;
    check(download.bytes.length < 300 * 1024, name + ": the worksheet (" + tag + ") is under 300 KB: " + kilobytes + " KB");

    const flat = text => text.replace(/\s+/g, " ");
    const text = flat(poppler("pdftotext", "-enc", "UTF-8", file, "-"));
    const pages = Number((/^Pages:\s+(\d+)/m.exec(poppler("pdfinfo", file)) || [])[1] || 0);
    const lastPage = flat(poppler("pdftotext", "-enc", "UTF-8", "-f", String(pages), "-l", String(pages), file, "-"));
    const missing = [title, ...pairs.flat()].filter(word => !text.includes(word));
    check(missing.length === 0 && pages >= 2 && lastPage.includes("Ответы — для учителя"),
          name + ": pdftotext finds the title «" + title + "», every word and meaning, and «Ответы — для учителя» on the last page",
          pages + " pages; missing: " + missing.join(", ") + "; last page begins " + JSON.stringify(lastPage.slice(0, 80)));
    const fonts = pdfFonts(file);
    check(fonts.length > 0 && fonts.every(font => font.emb === "yes"), name + ": pdffonts shows every font embedded",
          fonts.map(font => font.name + " " + font.emb).join(", ") || "no fonts listed");
    const firstPage = path.join(out, name + "-worksheet-" + tag + "-page-1");
    poppler("pdftoppm", "-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", file, firstPage);
    const codes = fs.existsSync(firstPage + ".png") ? web.readQrCodes(firstPage + ".png") : [];
    check(codes.length === 1 && codes[0] === link && listFromFragment(codes[0].split("#")[1] || "") === list,
          name + ": page 1 at 300 dpi carries a QR code of the link «Ссылка» gives for the list (zbarimg)",
          codes.length + " codes: " + codes.map(code => code.slice(0, 70)).join(" | ") + "; the link " + link.slice(0, 70));
    // The answers' page too, at a size to look at.
    poppler("pdftoppm", "-r", "100", "-f", String(pages), "-l", String(pages), "-png", "-singlefile", file,
            path.join(out, name + "-worksheet-" + tag + "-answers"));

    const notice = /Листок «([^»]*)» готов, вариант (\d+)\. Ответы для учителя — на последней странице\./;
    await web.waitFor(view, pattern => new RegExp(pattern).test(document.getElementById("controls").textContent), [notice.source], 5000);
    const shownText = await view.evaluate(() => document.getElementById("controls").textContent);
    const said = notice.exec(shownText);
    check(said && said[1] === fileName && new RegExp("вариант " + said[2] + "(?!\\d)").test(text),
          name + ": the window's notice names the file and the variant the sheet carries",
          said ? said[0] + " / sheet: " + JSON.stringify((/вариант \d+/.exec(text) || ["none"])[0]) : "no notice; the window reads " + JSON.stringify(shownText.slice(0, 120)));
    await web.windowShot(view, path.join(out, name + "-worksheet-" + tag + "-notice.png"));

    if (downloads) {
        const same = () => fs.readdirSync(downloads).filter(entry => entry.endsWith(".pdf"))
            .find(entry => fs.readFileSync(path.join(downloads, entry)).equals(download.bytes));
        const until = Date.now() + 30000;
        while (!same() && Date.now() < until) await web.sleep(200);
        check(same() === fileName, name + ": chromium saves the download in its download folder as «" + fileName + "», the same bytes",
              "in " + downloads + ": " + fs.readdirSync(downloads).join(", "));
    }
}

// Module 1's first block taken into the box from the list of blocks; gives what «Ссылка» then
// gives, or null where the box did not get the block.
const MODULE1_BLOCK1 = "# Module 1, My Home!\ntree house - домик на дереве\nradio - радио\nbed - кровать\n" +
                       "table - стол\nchair - стул\n";
async function textbookBlock(view, name, input) {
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
    const link = await linkView(view, name, input, {shot: "17b-own-textbook-block-link"});
    return check(link.list === MODULE1_BLOCK1, name + ": Module 1's first block taken into the box from the list of blocks",
                 JSON.stringify(link.list.slice(0, 60))) ? link : null;
}

// The block in the box played as a dictation: the first word starts sounding when its
// question appears, and typed right it turns the window green.
async function dictation(view, name, input) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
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

// The program's own voice, asked directly in a worker of the page's own: a word comes out
// as 16 kHz samples of a plausible length, not silence, and the same word twice gives the
// same samples.
async function voiceMakesWords(view, name) {
    const made = await view.evaluate(() => new Promise(async done => {
        const versioned = globalThis.trainerPage.versioned;
        const worker = new Worker(versioned("voice/voice.js"));
        const wasm = await (await fetch(versioned("voice/voice.wasm"))).arrayBuffer();
        worker.postMessage({wasm}, [wasm]);
        const answers = [];
        const started = performance.now();
        worker.onerror = event => done({error: String(event.message)});
        worker.onmessage = ({data}) => {
            let sum = 0;
            for (const sample of data.samples) sum += sample * sample;
            answers.push({id: data.id, sampleRate: data.sampleRate, count: data.samples.length,
                          rms: Math.round(Math.sqrt(sum / Math.max(1, data.samples.length))),
                          first: Array.from(data.samples.slice(0, 2000)).join()});
            if (answers.length < 3) return;
            worker.terminate();
            done({answers, ms: Math.round(performance.now() - started)});
        };
        for (const [id, text] of [[1, "rabbit"], [2, "snowman"], [3, "rabbit"]]) worker.postMessage({id, text});
        setTimeout(() => done({error: "no answer in 30 s", answers}), 30000);
    }));
    const [rabbit, snowman, again] = made.answers || [];
    const plausible = a => a && a.sampleRate === 16000 && a.count >= 0.2 * 16000 && a.count <= 2 * 16000 && a.rms > 500;
    check(!made.error && plausible(rabbit) && plausible(snowman) && rabbit.id === 1 && again.id === 3,
          name + ": the voice's worker makes each word as speech of a plausible length",
          made.error || (made.answers || []).map(a => `${a.id}: ${a.count} samples at ${a.sampleRate} Hz, rms ${a.rms}`).join("; "));
    if (rabbit && again && snowman)
        check(rabbit.count === again.count && rabbit.first === again.first && rabbit.first !== snowman.first,
              name + ": the same word twice gives the same samples, another word others");
    if (made.ms) say(name + ": the voice's worker started and made three words in " + made.ms + " ms");
}

// The list from the link, which has no recordings, played as a dictation: the first word is
// made by the program's voice and starts sounding through Web Audio with its question, the
// browser's speech synthesis is never asked (whatever voices it has), and the word typed
// right turns the window green.
async function ownDictation(view, name, input) {
    const shot = file => web.windowShot(view, path.join(out, name + "-" + file + ".png"));
    const before = await view.evaluate(() => {
        const speech = globalThis.speechSynthesis;
        globalThis.smokeSystemVoice = {voices: speech ? speech.getVoices().length : "none", spoken: 0};
        if (speech) speech.speak = () => { globalThis.smokeSystemVoice.spoken += 1; };
        return globalThis.trainerSound ? globalThis.trainerSound.played : 0;
    });
    await input.click(at.ownDictation);
    if (!check(await web.waitForWindow(view, HARD, 20000), name + ": the dictation of the list shown")) return;
    await input.click(at.hardGo);  // Начать: the first word is said
    const sound = await web.waitForSound(view, before + 1);
    const [asked, system] = await view.evaluate(() => [(globalThis.trainerVoice || {asked: []}).asked.slice(-1)[0] || "",
                                                       globalThis.smokeSystemVoice]);
    const heard = name + ": the list's first word is made by the program's voice and starts sounding through Web Audio";
    const detail = JSON.stringify({asked, ...sound, systemVoices: system.voices});
    const started = sound.played === before + 1 && /^[a-z]+$/.test(asked);
    if (started && sound.state !== "running" && engines[engine].silent)
        skip(heard + " (played, and the context's clock checked)", "made and started, but " + engines[engine].silent + " " + detail);
    else
        check(started && sound.state === "running", heard, detail);
    check(system.spoken === 0, name + ": the browser's speech synthesis is not asked for the word",
          system.spoken + " utterances, " + system.voices + " system voices");
    say(name + ": voices the browser offers: " + system.voices);
    await shot("18b-own-dictation-question");
    await input.click(at.hardAnswer);
    await input.type(asked);
    await input.click(at.hardGo);
    await web.settle(view);
    check(web.near(await web.windowPixel(view, [4, 4]), colour.hardRight), name + ": the list's heard word typed right turns the window green",
          "typed " + JSON.stringify(asked));
    await shot("18c-own-dictation-right");
    await input.click(at.hardLevels);
    check(await web.waitForWindow(view, OWN, 20000), name + ": the list shown again after its dictation");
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
    // This time the link's view is closed with Escape.
    const {list} = await linkView(view, name, input, {shot: "14b-own-unicode-file-link", close: "escape"});
    check(list === expected, name + ": a UTF-16 list from Excel opened through «Открыть…» fills the box, every letter intact",
          list.slice(0, 60));
}

// A list as Notepad on a Russian Windows saves it (Windows-1251) dragged from the desktop and
// dropped on the list box, as the browser delivers a real drop (DevTools' drag events carry
// the file): it fills the box as «Открыть…» would, and the page stays.
const ANSI_LIST = path.join(__dirname, "../../tests/data/teacher-files/notepad-ansi.txt");
async function dropListFile(view, name, input) {
    const expected = new TextDecoder("windows-1251").decode(fs.readFileSync(ANSI_LIST)).replace(/\r\n/g, "\n");
    const [x, y] = await web.toViewport(view, [274, 280]);  // the list box (WordsEdit at 24,128, 500 x 304)
    const session = await view.page.createCDPSession();
    const data = {items: [], files: [ANSI_LIST], dragOperationsMask: 1};
    for (const type of ["dragEnter", "dragOver", "drop"])
        await session.send("Input.dispatchDragEvent", {type, x, y, data});
    await web.settle(view, 500);
    await web.windowShot(view, path.join(out, name + "-15-own-dropped-file.png"));
    const {list} = await linkView(view, name, input, {shot: "15b-own-dropped-file-link"});
    check(list === expected, name + ": a Windows-1251 list dropped on the box fills it, every letter intact",
          list.slice(0, 60));
}

// The text of the window's answer box, as the program hands it to the page's screen-reader
// copy (the box's own text, not the typing field's).
const answerBoxText = view => view.evaluate(() => {
    const box = document.querySelector("#controls [role=textbox]");
    return box ? box.textContent : null;
});

// Tablets, each as its browser names itself (agent and platform) with a touch screen: their
// on-screen keyboards commit text to the page (DevTools' Input.insertText and
// Input.imeSetComposition are what such a keyboard's text comes as), letter by letter, as a
// word being composed, at once (a suggestion or a correction replacing the word) and as keys.
const TABLETS = {
    "Android tablet": {
        userAgent: "Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36",
        platform: "Linux armv8l", viewport: {width: 800, height: 1280, isMobile: true},
    },
    // Safari on an iPad asks for desktop pages and names itself a Mac; its touch points tell it.
    "iPad": {
        userAgent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15",
        platform: "MacIntel", viewport: {width: 820, height: 1180, isMobile: true},
    },
    "Chromebook in tablet mode": {
        userAgent: "Mozilla/5.0 (X11; CrOS x86_64 16181.61.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36",
        platform: "Linux x86_64", viewport: {width: 1280, height: 800, isMobile: false},
    },
};

async function tabletTyping(browser, url, errors, device) {
    const tablet = TABLETS[device];
    const name = "touch (" + device + ")";
    const context = await browser.browser.createBrowserContext();
    const page = await context.newPage();
    try {
        web.collectErrors(page, errors);
        const session = await page.createCDPSession();
        await session.send("Emulation.setUserAgentOverride", {userAgent: tablet.userAgent, platform: tablet.platform});
        await page.setViewport({...tablet.viewport, deviceScaleFactor: 1, hasTouch: true});
        await session.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
        await page.goto(url, {waitUntil: "load"});
        const view = web.puppeteerView(page);
        const input = web.touchInput(view);
        const shown = async (size, what, timeout = 20000) => check(await web.waitForWindow(view, size, timeout), name + ": " + what + " shown");
        if (!(await shown(MAIN, "main page", 90000))) return;
        await input.click(at.start);
        if (!(await shown(MODULES, "module chooser"))) return;
        await input.click(at.module1);
        if (!(await shown(LEVELS, "block and level chooser"))) return;
        await input.click(at.hard1);
        if (!(await shown(HARD, "hard level of block 1"))) return;
        await input.click(at.hardGo);
        await input.tapAnswer(at.hardAnswer);
        const focused = await view.evaluate(() => document.activeElement && document.activeElement.tagName);
        check(focused === "INPUT", name + ": a tap on the answer box focuses the page's typing field (the keyboard comes up)", "focus on " + focused);
        // A Cyrillic letter, committed: the hint names the keys of this system's keyboard.
        await input.type("с");
        await web.settle(view);
        const hintShown = await web.inkWidth(view, hintArea, colour.hardQuestion);
        check(hintShown > 150, name + ": a committed Cyrillic letter brings up the keyboard hint", "ink " + hintShown + " px wide");
        await web.windowShot(view, path.join(out, "tablet-" + device.replace(/ /g, "-") + "-hint.png"));
        await input.erase(1);
        await web.settle(view);
        check((await web.inkWidth(view, hintArea, colour.hardQuestion)) === 0, name + ": the hint goes with the letter, erased by the keyboard's key");
        // Letter by letter, then a word being composed, committed at its end.
        await input.type("ch");
        for (const composed of ["i", "ia", "iar"]) await input.compose(composed);
        check((await answerBoxText(view)) === "chiar", name + ": letters typed and composed reach the box as they come",
              await answerBoxText(view));
        await input.commit("iar");
        check((await answerBoxText(view)) === "chiar", name + ": the composed word, committed, stands in the box once", await answerBoxText(view));
        await input.click(at.hardGo);
        await web.settle(view);
        check(web.near(await web.windowPixel(view, [4, 4]), colour.hardWrong), name + ": the wrong word is judged wrong (red)");
        // The word corrected at once, as autocorrect or a tapped suggestion replaces it; then a
        // key and a letter pressed as keys.
        await input.tapAnswer(at.hardAnswer);
        await view.evaluate(() => document.activeElement.setSelectionRange(0, document.activeElement.value.length));
        await input.commit("chair");
        check((await answerBoxText(view)) === "chair", name + ": a correction replaces the whole word", await answerBoxText(view));
        await input.erase(1);
        await view.type("r");
        await web.settle(view, 100);
        check((await answerBoxText(view)) === "chair", name + ": a key press after committed text lands behind it", await answerBoxText(view));
        await input.click(at.hardGo);
        await web.settle(view);
        check(web.near(await web.windowPixel(view, [4, 4]), colour.hardRight), name + ": the right word is judged right (green)");
        await web.windowShot(view, path.join(out, "tablet-" + device.replace(/ /g, "-") + "-right.png"));
    } finally {
        await page.close();
        await context.close();
    }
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
            const onlineResult = await ownWordsWalk(view, "online", web.desktopInput(view), server.url);
            await leavingThePage(view, "online", web.desktopInput(view), server.url);
            if (onlineResult) await classResults(view, "online", onlineResult);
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
            const offlineResult = await ownWordsWalk(view, "offline", web.desktopInput(view), server.url);
            if (offlineResult) await classResults(view, "offline", offlineResult);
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
            for (const device of Object.keys(TABLETS)) await tabletTyping(browser, restarted.url, errors, device);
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
