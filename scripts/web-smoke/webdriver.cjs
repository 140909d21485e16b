// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK's MiniBrowser through WebKitWebDriver (Debian's webkit2gtk-driver), a W3C
// WebDriver server, with node's own fetch; puppeteer does not drive WebKit. Gives the view
// that weblib.cjs works on. MiniBrowser needs an X display (DISPLAY).
"use strict";
const net = require("net");
const {spawn} = require("child_process");

const MINIBROWSER = process.env.MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const sleep = ms => new Promise(done => setTimeout(done, ms));
// WebDriver's code points for the keys that are not letters.
const specialKeys = {Backspace: "\uE003", Tab: "\uE004", Enter: "\uE007", Escape: "\uE00C", ArrowLeft: "\uE012",
                     ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015"};

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.once("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Starts the driver and a MiniBrowser session. The page's console is not read: WebDriver
// classic has no log of it, and MiniBrowser's console on standard output does not come through
// the driver.
async function startWebKit() {
    const port = await freePort();
    const driver = spawn(process.env.WEBKIT_WEBDRIVER || "WebKitWebDriver", ["--port=" + port], {stdio: "ignore"});
    const base = "http://127.0.0.1:" + port;

    async function send(method, url, body) {
        const response = await fetch(base + url, {method, headers: {"content-type": "application/json"},
                                                  body: body === undefined ? undefined : JSON.stringify(body)});
        const answer = await response.json();
        if (!response.ok) throw new Error(method + " " + url + ": " + answer.value.error + ": " + answer.value.message);
        return answer.value;
    }
    for (let tries = 0;; ++tries) {
        const ready = await send("GET", "/status").then(value => value.ready, () => false);
        if (ready) break;
        if (tries > 100 || driver.exitCode !== null) throw new Error("WebKitWebDriver did not start");
        await sleep(100);
    }
    const session = await send("POST", "/session", {capabilities: {alwaysMatch: {
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": {binary: MINIBROWSER, args: ["--automation"]},
    }}});
    const prefix = "/session/" + session.sessionId;
    const command = (method, url, body) => send(method, prefix + url, body);
    await command("POST", "/timeouts", {script: 120000, pageLoad: 120000});

    const keys = values => command("POST", "/actions", {actions: [{
        type: "key", id: "keyboard",
        actions: values.flatMap(value => [{type: "keyDown", value}, {type: "keyUp", value}]),
    }]});
    const view = {
        isView: true,
        version: session.capabilities.browserVersion,
        goto: url => command("POST", "/url", {url}),
        // The function's source with its arguments as JSON; what it gives must be JSON too.
        async evaluate(fn, ...args) {
            const result = await command("POST", "/execute/async", {
                script: "const done = arguments[arguments.length - 1];" +
                        "Promise.resolve().then(() => (" + fn + ")(..." + JSON.stringify(args) + "))" +
                        ".then(value => done({value}), error => done({error: String(error)}));",
                args: [],
            });
            if (result && result.error) throw new Error(result.error);
            return result ? result.value : undefined;
        },
        click: (x, y) => command("POST", "/actions", {actions: [{
            type: "pointer", id: "mouse", parameters: {pointerType: "mouse"},
            actions: [{type: "pointerMove", duration: 0, origin: "viewport", x: Math.round(x), y: Math.round(y)},
                      {type: "pointerDown", button: 0}, {type: "pause", duration: 30}, {type: "pointerUp", button: 0}],
        }]}),
        type: text => keys([...text]),
        backspace: count => keys(Array(count).fill("\uE003")),
        // A key that is not a letter, by its name ("Escape", "Enter", "Tab", "ArrowDown", ...).
        press: name => keys([specialKeys[name] || name]),
        screenshot: async () => Buffer.from(await command("GET", "/screenshot"), "base64"),
        // The window sized so that its viewport is this size.
        async setViewport(width, height) {
            for (let tries = 0; tries < 3; ++tries) {
                const inner = await view.evaluate(() => [innerWidth, innerHeight]);
                if (inner[0] === width && inner[1] === height) return;
                const outer = await command("GET", "/window/rect");
                await command("POST", "/window/rect", {width: outer.width + width - inner[0], height: outer.height + height - inner[1]});
                await sleep(300);
            }
        },
    };
    return {
        view,
        async close() {
            await command("DELETE", "").catch(() => {});
            if (driver.exitCode === null) {
                const ended = new Promise(done => driver.once("exit", done));
                driver.kill();
                await ended;
            }
        },
    };
}

module.exports = {startWebKit};
