// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the site in headless chromium: the time from navigation to the first drawn
// frame of the first window (the page marks it: "first-window-frame"), cold (a fresh
// profile: nothing cached) and from the service worker's cache (the same profile, the site
// kept), for the trainer and for a bare Qt window built and loaded the same way.
//
// Usage: node bench.cjs TRAINER_SITE BARE_SITE RUNS
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const web = require("./weblib.cjs");
const {waitForOfflineCopy} = require("./offline.cjs");

// The page's marks on the way to the first frame, in order (packaging/web/index.html.in).
const PHASES = ["program-compiled", "program-instantiated", "main-started", "first-window-shown",
                "first-window-frame"];

const [trainerSite, bareSite, runsText] = process.argv.slice(2);
const runs = Number(runsText) || 5;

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

async function measure(site) {
    const server = await web.serve(site);
    const cold = [];
    const cached = [];
    try {
        for (let run = 0; run < runs; ++run) {
            const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-bench-"));
            const browser = await web.launch(profile);
            try {
                let page = await browser.newPage();
                await page.setViewport({width: 1100, height: 760});
                cold.push(await firstFrame(page, server.url));
                const copies = await waitForOfflineCopy(page);
                if (!(copies.length === 1 && copies[0].complete)) throw new Error("no offline copy of " + site + ": " + JSON.stringify(copies));
                await page.close();
                page = await browser.newPage();
                await page.setViewport({width: 1100, height: 760});
                cached.push(await firstFrame(page, server.url));
                await page.close();
            } finally {
                await browser.close();
                fs.rmSync(profile, {recursive: true, force: true});
            }
        }
    } finally {
        await server.stop();
    }
    return {cold, cached};
}

// Where the time went: the median of each step (from the mark before it), ms.
function steps(marks) {
    let before = 0;
    return PHASES.map(name => {
        const at = median(marks.map(m => m[name]));
        const step = `${name} +${Math.round(at - before)}`;
        before = at;
        return step;
    }).join(", ");
}

(async () => {
    const trainer = await measure(trainerSite);
    const bare = await measure(bareSite);
    const frame = marks => marks.map(m => m["first-window-frame"]);
    const show = values => values.map(v => Math.round(v)).join(" ");
    console.log("first frame after navigation, ms (" + runs + " runs each, median first):");
    for (const [name, kind] of [["cold", "cold"], ["from the service worker's cache", "cached"]]) {
        const t = median(frame(trainer[kind])), b = median(frame(bare[kind]));
        console.log(`  ${name}: trainer ${Math.round(t)} (${show(frame(trainer[kind]))}), bare Qt window ${Math.round(b)} (${show(frame(bare[kind]))}), ratio ${(t / b).toFixed(2)}`);
        console.log(`    trainer's steps: ${steps(trainer[kind])}`);
        console.log(`    bare window's steps: ${steps(bare[kind])}`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
