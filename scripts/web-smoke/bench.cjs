// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the site in headless chromium: the time from navigation to the first drawn
// frame of the first window (the page marks it: "first-window-frame"), cold (a fresh
// profile: nothing cached) and from the service worker's cache (the same profile, the site
// kept), for the trainer and for the floor: a Qt window with one caption, built and loaded
// the same way (packaging/web/bare_window.cpp). Before that, how soon a dictation's word
// starts sounding, recorded and said by the program's voice: from the pupil's click that
// shows its question (the page notes the press) until Web Audio starts the word
// (trainerSound.startedAt).
//
// Usage: node bench.cjs TRAINER_SITE BARE_SITE RUNS
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const web = require("./weblib.cjs");
const {waitForOfflineCopy} = require("./offline.cjs");

// The page's marks on the way to the first frame, in order (packaging/web/index.html.in).
// The trainer marks two more inside main() (widgets/platform.h); a page without them skips them.
const PHASES = ["program-compiled", "program-instantiated", "main-started", "fonts-registered", "first-windows-built",
                "first-window-shown", "first-window-frame"];

const [trainerSite, bareSite, runsText] = process.argv.slice(2);
const runs = Number(runsText) || 9;

// The time of each mark after navigation, ms.
async function firstFrame(page, url) {
    await page.goto(url, {waitUntil: "load"});
    await page.waitForFunction(() => performance.getEntriesByName("first-window-frame").length > 0,
                               {timeout: 120000, polling: 20});
    return page.evaluate(phases => Object.fromEntries(phases.map(name => {
        const [mark] = performance.getEntriesByName(name);
        return [name, mark ? mark.startTime : NaN];
    })), PHASES);
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One cold start and one from the offline copy of `site`, in a fresh profile.
async function measureOnce(server, site) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-bench-"));
    const browser = await web.launch(profile);
    try {
        let page = await browser.newPage();
        await page.setViewport({width: 1100, height: 760});
        const cold = await firstFrame(page, server.url);
        const copies = await waitForOfflineCopy(page);
        if (!(copies.length === 1 && copies[0].complete)) throw new Error("no offline copy of " + site + ": " + JSON.stringify(copies));
        await page.close();
        page = await browser.newPage();
        await page.setViewport({width: 1100, height: 760});
        const cached = await firstFrame(page, server.url);
        await page.close();
        return {cold, cached};
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

// The sites' starts taken in turns, each site first every other time, so that a machine that
// slows down or speeds up during the run weighs on both alike; after one start of each that
// is not counted, which pays for reading the browser and the sites from the disk.
async function measure(sites) {
    const servers = await Promise.all(sites.map(site => web.serve(site)));
    const results = sites.map(() => ({cold: [], cached: []}));
    try {
        for (let i = 0; i < sites.length; ++i) await measureOnce(servers[i], sites[i]);
        for (let run = 0; run < runs; ++run) {
            const order = sites.map((_, i) => i);
            if (run % 2) order.reverse();
            for (const i of order) {
                const {cold, cached} = await measureOnce(servers[i], sites[i]);
                results[i].cold.push(cold);
                results[i].cached.push(cached);
            }
        }
    } finally {
        await Promise.all(servers.map(server => server.stop()));
    }
    return results;
}

// Where the time went: the median of each step (from the mark before it), ms.
function steps(marks) {
    let before = 0;
    return PHASES.filter(name => marks.every(m => Number.isFinite(m[name]))).map(name => {
        const at = median(marks.map(m => m[name]));
        const step = `${name} +${Math.round(at - before)}`;
        before = at;
        return step;
    }).join(", ");
}

// A list of words with recordings, and one of words without, which the program's voice
// says; each carried by a link.
const RECORDED_LIST = "doll - кукла\nbed - кровать\nradio - радио\nchair - стул\ntable - стол\n";
const VOICE_LIST = "sparrow - воробей\nkangaroo - кенгуру\nwatermelon - арбуз\npencil case - пенал\ngrandmother - бабушка\n";

// Each question of a dictation of the list, `runs` times: click to the word's start, ms, the
// page's very first word first.
async function dictationDelays(site, list) {
    const server = await web.serve(site);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-bench-"));
    const browser = await web.launch(profile);
    const delays = [];
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 1100, height: 760});
        const view = web.puppeteerView(page);
        const click = async point => {
            const [x, y] = await web.toViewport(view, point);
            await page.mouse.click(x, y, {delay: 30});
        };
        await page.goto(server.url + "#" + web.listFragment(list), {waitUntil: "load"});
        if (!(await web.waitForWindow(view, [800, 562], 120000))) throw new Error("the own-words window did not open");
        await page.evaluate(() => addEventListener("pointerdown", () => { globalThis.benchPress = performance.now(); }, true));
        for (let run = 0; run < runs; ++run) {
            await click([670, 349]);  // Диктант
            if (!(await web.waitForWindow(view, [615, 490], 20000))) throw new Error("the dictation did not open");
            for (let word = 0; word < 5; ++word) {
                const before = await page.evaluate(() => (globalThis.trainerSound || {}).played || 0);
                await click([301, 449]);  // Начать, then Дальше
                await page.waitForFunction(n => globalThis.trainerSound && globalThis.trainerSound.played > n,
                                           {timeout: 10000, polling: 5}, before);
                delays.push(await page.evaluate(() => globalThis.trainerSound.startedAt - globalThis.benchPress));
                await click([308, 190]);
                await view.type(list.split("\n")[word].split(" - ")[0]);
                await click([301, 449]);  // Проверить
                await new Promise(done => setTimeout(done, 300));
            }
            await click([301, 449]);  // the end display
            await new Promise(done => setTimeout(done, 300));
            await click([534, 448]);  // Выбор уровня: back to the list
            if (!(await web.waitForWindow(view, [800, 562], 20000))) throw new Error("the list did not come back");
        }
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
        await server.stop();
    }
    return delays;
}

(async () => {
    for (const [kind, list] of [["recorded words", RECORDED_LIST], ["the program's voice", VOICE_LIST]]) {
        const delays = await dictationDelays(trainerSite, list);
        const later = delays.slice(1);
        const sorted = [...later].sort((a, b) => a - b);
        console.log(`dictation, ${kind}: click to the word's start, ms: the page's first word ${Math.round(delays[0])}; ` +
                    `the ${later.length} after it: median ${Math.round(median(later))}, worst ${Math.round(sorted[sorted.length - 1])} ` +
                    `(${later.map(v => Math.round(v)).join(" ")})`);
    }
    const [trainer, bare] = await measure([trainerSite, bareSite]);
    const frame = marks => marks.map(m => m["first-window-frame"]);
    const show = values => values.map(v => Math.round(v)).join(" ");
    console.log("first frame after navigation, ms (" + runs + " runs each, median first):");
    for (const [name, kind] of [["cold", "cold"], ["from the service worker's cache", "cached"]]) {
        const t = median(frame(trainer[kind])), b = median(frame(bare[kind]));
        console.log(`  ${name}: trainer ${Math.round(t)} (${show(frame(trainer[kind]))}), one-caption Qt window ${Math.round(b)} ` +
                    `(${show(frame(bare[kind]))}), ratio ${(t / b).toFixed(3)} (goal <= 1.2: ${t / b <= 1.2 ? "met" : "not met"})`);
        console.log(`    trainer's steps: ${steps(trainer[kind])}`);
        console.log(`    one-caption window's steps: ${steps(bare[kind])}`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
