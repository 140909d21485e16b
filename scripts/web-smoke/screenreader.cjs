// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the site, in chromium: the accessibility tree that Chromium
// hands ChromeVox, NVDA, JAWS and VoiceOver (DevTools Accessibility.getFullAXTree). A pupil
// walks as a screen-reader user does: buttons "clicked" through their nodes in the tree (as a
// screen reader's default action does it), answers moved between with the arrow keys, words
// typed and sent with Tab and Return at once; an easy run to its end, with the rounds of its mistakes, and a
// hard run with the keyboard hint.
// At every step it notes what a screen reader would speak: the focused control (the drawing
// area's active descendant: name, role, state, description) and the lines added to the
// announcement log. The notes go to OUTPUT_FOLDER/screen-reader.txt.
//
// Usage: node screenreader.cjs SITE_FOLDER OUTPUT_FOLDER
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const web = require("./weblib.cjs");

const [site, out] = process.argv.slice(2);
if (!site || !out) {
    console.error("usage: node screenreader.cjs SITE_FOLDER OUTPUT_FOLDER");
    process.exit(2);
}
fs.mkdirSync(out, {recursive: true});

let failures = 0, passes = 0;
const say = text => console.log("chromium screen reader: " + text);
function check(condition, text, detail) {
    if (condition) passes += 1;
    else failures += 1;
    say((condition ? "PASS " : "FAIL ") + text + (condition || !detail ? "" : " (" + detail + ")"));
    return condition;
}

const transcript = [];
const note = line => transcript.push(line);

// The tree as a screen reader gets it, and what is new in it since the last look.
class Reader {
    constructor(page, session) {
        this.page = page;
        this.session = session;
        this.heard = new Set();  // log lines already read, by their DOM node
    }

    async tree() {
        const {nodes} = await this.session.send("Accessibility.getFullAXTree");
        const byId = new Map(nodes.map(node => [node.nodeId, node]));
        const byDom = new Map(nodes.filter(node => node.backendDOMNodeId).map(node => [node.backendDOMNodeId, node]));
        const property = (node, name) => (node.properties || []).find(p => p.name === name);
        const text = node => (node.name && node.name.value) || "";
        const children = node => (node.childIds || []).map(id => byId.get(id)).filter(Boolean);
        const visible = nodes.filter(node => !node.ignored);
        // The focused control: the focused node's active descendant, where it has one.
        const focused = visible.find(node => property(node, "focused") && node.role.value !== "RootWebArea");
        const active = focused && property(focused, "activedescendant");
        const target = active ? byDom.get(active.value.relatedNodes[0].backendDOMNodeId) : focused;
        const describe = node => {
            if (!node) return "(nothing)";
            const parts = [text(node) || children(node).map(text).join(" "), node.role.value];
            const checked = property(node, "checked");
            if (checked) parts.push(checked.value.value === "true" ? "checked" : "not checked");
            if (node.value && node.value.value) parts.push("«" + node.value.value + "»");
            if (node.description && node.description.value) parts.push(node.description.value);
            return parts.join(", ");
        };
        // The announcement log: a paragraph a line, in order.
        const log = visible.find(node => node.role.value === "log");
        const lines = log ? children(log).map(line => ({dom: line.backendDOMNodeId, text: children(line).map(text).join("")})) : [];
        return {nodes: visible, focused, target, describe, lines, window: focused ? text(focused) : ""};
    }

    // Notes what a screen reader speaks now: a new focus, then the new log lines.
    async listen(what) {
        const tree = await this.tree();
        note("— " + what);
        const focus = tree.describe(tree.target);
        if (focus !== this.lastFocus) note("  focus: " + focus);
        this.lastFocus = focus;
        const fresh = tree.lines.filter(line => !this.heard.has(line.dom));
        for (const line of fresh) {
            this.heard.add(line.dom);
            note("  said: " + line.text);
        }
        tree.said = fresh.map(line => line.text);
        return tree;
    }

    // A screen reader's "click" on the node of this role whose name matches: the browser
    // dispatches a click on its element.
    async activate(role, name) {
        const tree = await this.tree();
        const node = tree.nodes.find(n => n.role.value === role && n.name && (name instanceof RegExp ? name.test(n.name.value) : n.name.value === name));
        if (!node) return false;
        const {object} = await this.session.send("DOM.resolveNode", {backendNodeId: node.backendDOMNodeId});
        await this.session.send("Runtime.callFunctionOn", {objectId: object.objectId, functionDeclaration: "function () { this.click(); }"});
        await web.settle(this.page, 200);
        return true;
    }
}

const MAIN = [685, 515], MODULES = [790, 460], LEVELS = [930, 635], EASY = [800, 555], HARD = [615, 490];
const has = (list, text) => list.some(line => line === text);

async function walk(page, reader) {
    const view = web.puppeteerView(page);
    const step = async (role, name, size, what) => {
        const done = check(await reader.activate(role, name), "the " + role + " «" + name + "» is in the tree and is activated");
        if (size && !check(await web.waitForWindow(page, size, 20000), what + " shown")) return false;
        return done;
    };

    let tree = await reader.listen("the trainer starts");
    check(tree.window === "Главная страница" && has(tree.said, "Главная страница"), "the main page's caption is read out",
          tree.window + " / " + tree.said.join(" | "));
    for (const name of ["START", "О проекте"])
        check(tree.nodes.some(n => n.role.value === "button" && n.name.value === name), "the main page's button «" + name + "» is in the tree by name");
    check(tree.target && tree.target.role.value === "button", "a button of the main page has the focus", tree.describe(tree.target));

    if (!(await step("button", "START", MODULES, "module chooser"))) return;
    await reader.listen("START");
    if (!(await step("button", /^Module 1,/, LEVELS, "block and level chooser"))) return;
    await reader.listen("Module 1");
    if (!(await step("button", "Лёгкий уровень, My Home!", EASY, "easy level"))) return;
    await reader.listen("the easy level of block 1");

    // The easy level: each question is announced, the focus goes to the first answer.
    if (!(await step("button", "Начать"))) return;
    tree = await reader.listen("Начать");
    check(tree.said.some(line => /^Слово с пропущенными буквами: \S/.test(line)), "the question is read out", tree.said.join(" | "));
    check(/^.+, radio, not checked, 1 из 3, буквы: [a-z]/.test(tree.describe(tree.target)), "the focus is on the first answer, with its letters",
          tree.describe(tree.target));
    await view.press("ArrowDown", 40);
    await web.settle(page, 200);
    tree = await reader.listen("the down arrow");
    check(/^.+, radio, checked, 2 из 3, буквы: [a-z]/.test(tree.describe(tree.target)), "the arrow key moves to the second answer, chosen, with its letters",
          tree.describe(tree.target));

    // Every question answered, each answer tried in turn until the verdict is praise; a
    // question whose first answer was wrong is missed.
    // The right answer of each question, known by its three answers once it was found.
    let wrongHeard = false;
    const rightOf = new Map();
    const play = async () => {
        let rightHeard = 0, questions = 0, missed = 0, ended = false, tree;
        for (; questions < 20 && !ended; ++questions) {
            const radios = (await reader.tree()).nodes.filter(n => n.role.value === "radio").map(n => n.name.value);
            if (radios.length !== 3) break;
            const known = rightOf.get(radios.join("|"));
            const order = known ? [known] : radios;
            for (const [tries, answer] of order.entries()) {
                await reader.activate("radio", answer);
                await step("button", "Проверить");
                tree = await reader.listen("«" + answer + "», Проверить");
                if (has(tree.said, "Неправильный ответ! Попробуй ещё раз!")) wrongHeard = true;
                if (has(tree.said, "Молодец!")) {
                    rightHeard += 1;
                    if (tries > 0) missed += 1;
                    rightOf.set(radios.join("|"), answer);
                    break;
                }
            }
            await step("button", "Далее");
            tree = await reader.listen("Далее");
            ended = !tree.nodes.some(n => n.role.value === "radio");
        }
        return {rightHeard, questions, missed, ended, tree};
    };
    let run = await play();
    tree = run.tree;
    check(wrongHeard && run.rightHeard === run.questions, "each verdict is read out: wrong, and praise for each of the " + run.questions + " questions",
          "wrong heard: " + wrongHeard + ", praise " + run.rightHeard);
    check(run.ended && has(tree.said, "Молодец!") && tree.describe(tree.target) === "Молодец!, paragraph",
          "the end of the run is read out, the focus on its praise", tree.said.join(" | ") + " / " + tree.describe(tree.target));

    // Работа над ошибками: the line of first tries and the offer are read out after the
    // praise; the offer asks the questions missed again, and a round answered right at once
    // ends with praise and no offer.
    const offer = () => tree.nodes.some(n => n.role.value === "button" && n.name.value === "Работа над ошибками");
    const line = "С первого раза: " + (run.questions - run.missed) + " из " + run.questions;
    check(run.missed > 0 && has(tree.said, line) && tree.said.some(said => /: Работа над ошибками$/.test(said)) && offer(),
          "the end reads out «" + line + "» and offers «Работа над ошибками»", tree.said.join(" | "));
    const missed = run.missed;
    if (!(await step("button", "Работа над ошибками"))) return;
    run = await play();
    tree = run.tree;
    check(run.ended && run.questions === missed && run.missed === 0, "the round asks the " + missed + " questions missed, and ends",
          run.questions + " asked, " + run.missed + " missed");
    check(has(tree.said, "Молодец!") && !offer() && !tree.said.some(said => said.startsWith("С первого раза")),
          "the round without mistakes ends with praise and no offer", tree.said.join(" | "));

    if (!(await step("button", "Уровень сложности", LEVELS, "level chooser from the easy level"))) return;
    await reader.listen("Уровень сложности");
    if (!(await step("button", "Сложный уровень, My Home!", HARD, "hard level"))) return;
    await reader.listen("the hard level of block 1");
    if (!(await step("button", "Начать"))) return;
    tree = await reader.listen("Начать");
    check(tree.said.some(line => /^Буквы слова вперемешку: [a-z]{5}$/.test(line)), "the shuffled letters are read out", tree.said.join(" | "));
    check(/^Впиши слово, textbox/.test(tree.describe(tree.target)), "the focus is in the answer box", tree.describe(tree.target));

    // A Cyrillic word typed in one burst: the hint is read out once, while the focus stays in
    // the answer box.
    // The hint comes once the typing pauses (a screen reader's echo of the next letter would
    // cut it off).
    const hint = "Подсказка: Переключи клавиатуру на английский язык (Alt+Shift или Super+Пробел)";
    await view.type("сршф");
    await web.waitFor(page, text => [...document.querySelectorAll("#announcements p")].some(line => line.textContent === text), [hint], 5000);
    await web.settle(page, 400);
    tree = await reader.listen("the Cyrillic letters «сршф» typed at once");
    check(tree.said.filter(line => line === hint).length === 1,
          "the keyboard hint is read out, once", tree.said.join(" | "));
    check(/^Впиши слово, textbox/.test(tree.describe(tree.target)), "the focus stays in the answer box", tree.describe(tree.target));
    await view.backspace(4);
    // A word sent as a keyboard user sends it: Return in the answer box presses no button, so
    // Tab to «Проверить» and Return, at once.
    const send = async word => {
        await view.type(word);
        await view.press("Tab", 9, "\t");
        await view.press("Enter", 13, "\r");
        await web.settle(page, 200);
        return reader.listen("«" + word + "», Tab, Return");
    };
    tree = await send("chiar");
    check(has(tree.said, "Ответ неверный. Попробуй ещё раз!"), "a wrong word's verdict is read out", tree.said.join(" | "));
    // Back into the answer box through its node, as a screen reader's click does.
    await step("textbox", "Впиши слово");
    await reader.listen("the answer box");
    await view.backspace(5);
    tree = await send("chair");
    check(has(tree.said, "Молодец!"), "the right word's praise is read out", tree.said.join(" | "));
    await step("button", "На главную", MAIN, "main page from the hard level");
    await reader.listen("На главную");
}

async function main() {
    const server = await web.serve(site);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trainer-reader-"));
    const browser = await web.launch(profile);
    const errors = [];
    try {
        const page = await browser.newPage();
        web.collectErrors(page, errors);
        await page.setViewport({width: 1100, height: 760});
        await page.goto(server.url, {waitUntil: "load"});
        if (!check(await web.waitForWindow(page, MAIN, 90000), "main page shown")) return;
        const session = await page.createCDPSession();
        await session.send("Accessibility.enable");
        await walk(page, new Reader(page, session));
    } finally {
        await browser.close();
        await server.stop();
        fs.rmSync(profile, {recursive: true, force: true});
        fs.writeFileSync(path.join(out, "screen-reader.txt"), transcript.join("\n") + "\n");
    }
    check(errors.length === 0, "no errors on the page's console", errors.slice(0, 5).join(" | "));
    say("what a screen reader reads, step by step: " + path.join(out, "screen-reader.txt"));
    say(passes + " passed, " + failures + " failed");
    process.exit(failures ? 1 : 0);
}

main().catch(error => {
    console.error(error);
    say("FAIL the walk stopped: " + error.message);
    process.exit(1);
});
