// SPDX-License-Identifier: GPL-3.0-or-later
// The site updated while pupils have the old one in their offline copy, in Debian's chromium
// or firefox-esr through puppeteer-core. Version 1 is visited; version 2 (the same site with a changed
// program) is served from the same address and visited; the server is stopped and the page
// loaded again: the trainer starts, of one version, and one copy is kept. Then, with a fresh
// profile, the same with the download of version 2's program cut half-way: version 1 keeps
// starting offline, and a later whole download brings version 2.
//
// Usage: node update.cjs ENGINE SITE_FOLDER SERVICE_WORKER_TEMPLATE OUTPUT_FOLDER   (ENGINE: chromium or firefox)
// (TRAINER_NPM_FOLDER: the folder whose node_modules holds puppeteer-core)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const http = require("http");
const {execFileSync} = require("child_process");
const web = require("./weblib.cjs");
const {offlineCopies: copies, waitForOfflineCopy: waitForCopies, isOnlyCopy} = require("./offline.cjs");

const [engine, site, workerTemplate, out] = process.argv.slice(2);
const launchers = {chromium: web.launch, firefox: web.launchFirefox};
if (!launchers[engine] || !site || !workerTemplate || !out) {
    console.error("usage: node update.cjs chromium|firefox SITE_FOLDER SERVICE_WORKER_TEMPLATE OUTPUT_FOLDER");
    process.exit(2);
}
fs.mkdirSync(out, {recursive: true});
const MAIN = [685, 515];

let failures = 0, passes = 0;
function check(condition, text, detail) {
    if (condition) {
        passes += 1;
        console.log(engine + " PASS update: " + text);
    } else {
        failures += 1;
        console.log(engine + " FAIL update: " + text + (detail ? " (" + detail + ")" : ""));
    }
    return condition;
}

// Version 2: a copy of the site whose program differs (a custom section appended to the
// .wasm, which the program ignores), finished as a site again: a new version string and
// new hashes.
function makeSecondVersion(folder) {
    fs.rmSync(folder, {recursive: true, force: true});
    fs.cpSync(site, folder, {recursive: true, filter: file => !/\.(br|gz)$/.test(file)});
    const wasm = fs.readdirSync(folder).find(file => file.endsWith(".wasm"));
    const name = Buffer.from("trainer-build");
    const payload = Buffer.from("second version " + Date.now());
    const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
    const leb = [];
    for (let n = body.length; ; n >>= 7) {
        leb.push((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80) break;
    }
    fs.appendFileSync(path.join(folder, wasm), Buffer.concat([Buffer.from([0, ...leb]), body]));
    execFileSync("cmake", ["-DTRAINER_SITE=" + folder, "-DTRAINER_SERVICE_WORKER=" + path.resolve(workerTemplate),
                           "-DTRAINER_SITE_COMPRESSED_COPIES=OFF", "-P",
                           path.join(path.dirname(path.resolve(workerTemplate)), "finish_site.cmake")],
                 {stdio: "ignore"});
    return wasm;
}

const siteVersionOf = folder => /const siteVersion = "([^"]*)"/.exec(fs.readFileSync(path.join(folder, "index.html"), "utf8"))[1];

// A static server on one port that can be stopped and started again there (the same
// address: the same origin and offline copy), switched to another folder, and made to cut
// one file's download half-way (the headers promise all of it).
function makeServer() {
    const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                   ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
                   ".ico": "image/vnd.microsoft.icon"};
    const state = {folder: site, cut: null, cutServed: 0, port: 0};
    const server = http.createServer((request, response) => {
        let file = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        if (file.endsWith("/")) file += "index.html";
        const full = path.join(state.folder, path.normalize(file));
        if (!full.startsWith(state.folder) || !fs.existsSync(full) || !fs.statSync(full).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const bytes = fs.readFileSync(full);
        response.writeHead(200, {"Content-Type": types[path.extname(full)] || "application/octet-stream",
                                 "Content-Length": bytes.length, "Cache-Control": "no-cache"});
        if (state.cut && file.endsWith(state.cut)) {
            state.cutServed += 1;
            response.write(bytes.subarray(0, bytes.length >> 1), () => setTimeout(() => request.socket.destroy(), 100));
            return;
        }
        response.end(bytes);
    });
    return {
        state,
        get url() { return "http://127.0.0.1:" + state.port + "/"; },
        start: () => new Promise(done => server.listen(state.port, "127.0.0.1", () => {
            state.port = server.address().port;
            done();
        })),
        stop: () => new Promise(done => {
            server.closeAllConnections();
            server.close(() => done());
        }),
    };
}

// Opens the site in a new page: whether the trainer's main page shows, and the version of
// the page and of the program files it loaded.
async function visit(browser, url, shot) {
    const page = await browser.newPage();
    await page.setViewport({width: 1100, height: 760});
    const errors = [];
    page.on("pageerror", error => errors.push(String(error)));
    await page.goto(url, {waitUntil: "load"}).catch(error => errors.push(String(error)));
    const shown = await web.waitForWindow(page, MAIN, 60000);
    if (shot) await web.windowShot(page, path.join(out, engine + "-" + shot));
    const loaded = await page.evaluate(() => ({
        page: /const siteVersion = "([^"]*)"/.exec(document.documentElement.innerHTML)[1],
        program: performance.getEntriesByType("resource").map(entry => new URL(entry.name))
            .filter(url => /\.(js|wasm)$/.test(url.pathname) && url.searchParams.has("v"))
            .map(url => url.pathname.split("/").pop() + "@" + url.searchParams.get("v")),
    })).catch(() => ({page: "?", program: []}));
    // The program's .js and .wasm, and the voice's worker where it has started by then, all of
    // the page's version.
    const ofPage = file => file + "@" + loaded.page;
    const oneVersion = loaded.program.includes(ofPage("spelling-trainer.js")) && loaded.program.includes(ofPage("spelling-trainer.wasm"))
        && loaded.program.every(file => file.endsWith("@" + loaded.page));
    return {page, shown, errors, loaded, oneVersion};
}

async function scenario(name, server, first, second, cutProgram) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-update-"));
    const browser = await launchers[engine](profile);
    const [v1, v2] = [siteVersionOf(first), siteVersionOf(second.folder)];
    try {
        server.state.folder = first;
        server.state.cut = null;
        await server.start();
        const old = await visit(browser, server.url);
        check(old.shown && old.loaded.page === v1, name + ": version 1 starts", JSON.stringify(old.loaded));
        let seen = await waitForCopies(old.page, v1);
        check(isOnlyCopy(seen, v1), name + ": version 1's offline copy is complete", JSON.stringify(seen));

        // Version 2 on the server; version 1's page stays open meanwhile.
        server.state.folder = second.folder;
        server.state.cut = cutProgram ? second.wasm : null;
        const during = await visit(browser, server.url);
        check(during.shown && during.oneVersion, name + ": the visit after the update starts the trainer, of one version",
              JSON.stringify(during.loaded));
        if (cutProgram) {
            const until = Date.now() + 60000;
            while (!server.state.cutServed && Date.now() < until) await new Promise(done => setTimeout(done, 250));
            // The failed update is given time to clean up after itself.
            await new Promise(done => setTimeout(done, 3000));
            seen = await waitForCopies(during.page, v1, 20000);
            check(server.state.cutServed > 0 && isOnlyCopy(seen, v1),
                  name + ": the cut download leaves version 1's copy alone, and only it",
                  "cut " + server.state.cutServed + " times; " + JSON.stringify(seen));
        } else {
            seen = await waitForCopies(during.page, v2);
            check(isOnlyCopy(seen, v2),
                  name + ": version 2's copy replaces version 1's, with version 1's page still open", JSON.stringify(seen));
        }
        await server.stop();
        await new Promise(done => setTimeout(done, 500));

        const offline = await visit(browser, server.url, name.replace(/ /g, "-") + "-offline-after-update.png");
        const expected = cutProgram ? v1 : v2;
        check(offline.shown && offline.loaded.page === expected && offline.oneVersion,
              name + ": with the server stopped, the trainer starts as version " + (cutProgram ? "1" : "2") + ", of one version",
              JSON.stringify(offline.loaded) + " " + offline.errors.slice(0, 2).join(" | "));
        // The voice's worker too starts from the copy: an error of its own reaches the page.
        await new Promise(done => setTimeout(done, 2000));
        check(offline.errors.length === 0, name + ": with the server stopped, no errors on the page",
              offline.errors.slice(0, 2).join(" | "));
        seen = await copies(offline.page);
        check(isOnlyCopy(seen, expected), name + ": the browser keeps one copy", JSON.stringify(seen));

        if (cutProgram) {
            // The whole version 2 later: the update goes through.
            server.state.cut = null;
            await server.start();
            const later = await visit(browser, server.url);
            seen = await waitForCopies(later.page, v2);
            check(later.shown && isOnlyCopy(seen, v2),
                  name + ": a later whole download brings version 2", JSON.stringify(seen));
            await server.stop();
        }
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

(async () => {
    const secondFolder = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-site-2-"));
    const second = {folder: secondFolder, wasm: makeSecondVersion(secondFolder)};
    check(siteVersionOf(site) !== siteVersionOf(secondFolder), "version 2 has a version string of its own",
          siteVersionOf(site) + " " + siteVersionOf(secondFolder));
    const server = makeServer();
    try {
        await scenario("whole update", server, site, second, false);
        await scenario("update cut half-way", server, site, second, true);
    } finally {
        fs.rmSync(secondFolder, {recursive: true, force: true});
    }
    console.log(engine + " update: " + passes + " passed, " + failures + " failed");
    process.exit(failures ? 1 : 0);
})().catch(error => {
    console.error(error);
    console.log(engine + " update: " + passes + " passed, " + (failures + 1) + " failed");
    process.exit(1);
});
