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

const [trainerSite, bareSite, runsText] = process.argv.slice(2);
const runs = Number(runsText) || 5;

async function firstFrame(page, url) {
    await page.goto(url, {waitUntil: "load"});
    await page.waitForFunction(() => performance.getEntriesByName("first-window-frame").length > 0,
                               {timeout: 120000, polling: 20});
    return page.evaluate(() => performance.getEntriesByName("first-window-frame")[0].startTime);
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
                if (!(await web.waitForOfflineCopy(page))) throw new Error("no offline copy of " + site);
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

(async () => {
    const trainer = await measure(trainerSite);
    const bare = await measure(bareSite);
    const show = values => values.map(v => Math.round(v)).join(" ");
    console.log("first frame after navigation, ms (" + runs + " runs each, median first):");
    for (const [name, kind] of [["cold", "cold"], ["from the service worker's cache", "cached"]]) {
        const t = median(trainer[kind]), b = median(bare[kind]);
        console.log(`  ${name}: trainer ${Math.round(t)} (${show(trainer[kind])}), bare Qt window ${Math.round(b)} (${show(bare[kind])}), ratio ${(t / b).toFixed(2)}`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
