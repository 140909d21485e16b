#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks through the trainer with real key presses and listens on the AT-SPI bus as a screen
reader does: what a screen reader speaks on its own (a window that opens, the control that
takes the focus, a notification that is shown) must arrive with the right text at each step.
At every window it also checks the window's frame as the window manager drew it: centred
on the screen where it fits, its top-left corner (and so its title bar) at the screen's edge
where it does not.

Run by session.sh inside a display with a window manager and an AT-SPI bus of their own.
Arguments: the program, the word lists (JSON), the screen's width and height."""

import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, WORDLISTS = sys.argv[1], sys.argv[2]
SCREEN_W, SCREEN_H = int(sys.argv[3]), int(sys.argv[4])
# Generous: a loaded machine may take seconds for a step, a quiet one takes a fraction.
STEP_TIMEOUT = float(os.environ.get("ATSPI_STEP_TIMEOUT", "20"))
# Seconds to leave before each key press, for a screen reader listening beside (0 in the test).
PACE = float(os.environ.get("ATSPI_PACE", "0"))

EASY_BLOCK, NORMAL_BLOCK, HARD_BLOCK = 2, 12, 9
MODULE_TITLES = ["This is My House!", "I Like Food!", "Animals in Action!", "In My Toy Box!", "We Love Summer"]
WRONG_EASY = "Неправильный ответ! Попробуй ещё раз!"
WRONG_NORMAL = "Неправильный ответ!"
WRONG_HARD = "Ответ неверный. Попробуй ещё раз!"
PRAISE = "Молодец!"
NORMAL_END = "Молодец! Ты хорошо знаешь слова"

# --- what the screen reader hears -------------------------------------------------------

heard = []  # (kind, name, description), in order of arrival


def on_event(event):
    try:
        kind = None
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                kind = "notice"
        elif event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                kind = "focus"
        elif event.type.startswith("window:activate"):
            kind = "window"
        if kind:
            heard.append((kind, event.source.name or "", event.source.description or ""))
    except Exception as error:  # a source gone by the time it is asked
        heard.append(("error", str(error), ""))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False) or time.sleep(0.01)


def normal(text):
    return " ".join(text.split())


class Step:
    def __init__(self, title):
        self.title = title
        self.start = len(heard)

    def expect(self, *wanted):
        """Waits until events matching `wanted` (kind, exact text or compiled pattern), in
        this order, have arrived since the step began; returns the matched events."""
        deadline = time.monotonic() + STEP_TIMEOUT
        context = GLib.MainContext.default()
        while True:
            found = self._match(wanted)
            if found is not None:
                return found
            if time.monotonic() > deadline:
                got = "\n      ".join(f"{k}: {n!r} {d!r}" for k, n, d in heard[self.start:]) or "nothing"
                want = ", ".join(f"{k}: {t if isinstance(t, str) else t.pattern!r}" for k, t in wanted)
                raise AssertionError(f"{self.title}: expected {want}\n    heard:\n      {got}")
            if not context.iteration(False):
                time.sleep(0.01)

    def _match(self, wanted):
        found, i = [], self.start
        for kind, text in wanted:
            while i < len(heard):
                k, n, d = heard[i]
                i += 1
                if k == kind and (normal(n) == normal(text) if isinstance(text, str) else text.fullmatch(n)):
                    found.append(heard[i - 1])
                    break
            else:
                return None
        return found


# --- keys and the window system --------------------------------------------------------


def keys(*names):
    pump(PACE)
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    pump(PACE)
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def frame_of_active_window():
    """(x, y, width, height, title bar height) of the active window's frame, or None."""
    wid = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    if not wid:
        return None
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", info, re.M))
    extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    numbers = re.findall(r"\d+", extents.partition("=")[2])
    if len(numbers) != 4 or len(fields) != 4:
        return None  # not framed yet
    left, right, top, bottom = map(int, numbers)
    x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
    w, h = int(fields["Width"]), int(fields["Height"])
    return (x - left, y - top, w + left + right, h + top + bottom, top)


def frame_problem(frame):
    """What is wrong with a frame: where it fits it must be centred, where it does not its
    top-left corner (and so its title bar) must be at the screen's edge."""
    x, y, w, h, _ = frame
    for axis, at, size, room in (("x", x, w, SCREEN_W), ("y", y, h, SCREEN_H)):
        if size <= room and abs(at - (room - size) // 2) > 1:
            return f"not centred in {axis}"
        if size > room and at != 0:
            return f"larger than the screen in {axis} but not at its edge"
    return None


frames = {}


def check_frame(caption):
    """The frame of the active window lies on the screen (a window taller or wider than the
    screen: its title bar and top-left corner). The window manager frames the window and the
    program may place it once more after that, so this waits for the frame to settle there."""
    deadline = time.monotonic() + STEP_TIMEOUT
    frame = None
    while time.monotonic() < deadline:
        frame = frame_of_active_window()
        if frame and not frame_problem(frame):
            frames[caption] = frame
            return
        pump(0.05)
    raise AssertionError(f"frame of «{caption}»: {frame} on {SCREEN_W}x{SCREEN_H}: "
                         f"{frame_problem(frame) if frame else 'never framed'}")


def window_opens(step, caption, focus):
    """A window opened: its caption is spoken, then its focused control; its frame is on screen."""
    step.expect(("window", caption), ("focus", focus))
    check_frame(caption)


def tab_to(title, name, limit=40):
    """Presses Tab until the control named `name` has the focus (each press must move it)."""
    for _ in range(limit):
        step = Step(f"{title}: Tab")
        keys("Tab")
        _, got, _ = step.expect(("focus", re.compile(".+")))[0]
        if normal(got) == normal(name):
            return
    names = list(dict.fromkeys(n for k, n, _ in heard[-limit:] if k == "focus"))
    raise AssertionError(f"{title}: {name!r} not reached by Tab; the focus went to {names}")


# --- the word lists --------------------------------------------------------------------

blocks = {b["block"]: b for b in json.load(open(WORDLISTS, encoding="utf-8"))["blocks"]}


def groups(lines):
    """Question groups of an easy or normal list up to its end marker."""
    out = []
    for k in range(0, len(lines), 5):
        if lines[k + 4] == "0":
            return out
        out.append((lines[k], lines[k + 1:k + 4], int(lines[k + 4])))
    raise ValueError("list without end marker")


def pairs(lines):
    out = []
    for k in range(0, len(lines), 2):
        if lines[k + 1] == "0":
            return out
        out.append((lines[k], lines[k + 1]))
    raise ValueError("list without end marker")


def letters(text):
    return ", ".join(c for c in text if c.isalpha() or c == "'")


def describes_answer(position, answer):
    return re.compile(re.escape(f"{position} из 3, буквы: {letters(answer)}"))


def level_button(level, block):
    return f"{level} — {blocks[block]['title'].strip()}"


# --- the walk ----------------------------------------------------------------------------


def choose(current, wanted, title):
    """Moves from answer `current` to answer `wanted` with the arrows (choosing it), or
    chooses the focused one with space."""
    step = Step(title)
    if wanted == current:
        keys("space")
        return
    keys(*(["Down"] * (wanted - current) if wanted > current else ["Up"] * (current - wanted)))
    step.expect(("focus", re.compile(".+")))


def to_level(level, block, caption, start_focus):
    """From the main page to a level's window of a block, by keys."""
    module = blocks[block]["module"]
    step = Step("main page: START")
    keys("Return")
    window_opens(step, "Выбор модуля", f"Module 1, {MODULE_TITLES[0]}")
    if module != 1:
        tab_to("module chooser", f"Module {module}, {MODULE_TITLES[module - 1]}")
    step = Step(f"module chooser: Module {module}")
    keys("space")
    step.expect(("window", "Выбор уровня"))
    check_frame("Выбор уровня")
    tab_to("level chooser", level_button(level, block), limit=60)
    step = Step(f"level chooser: {level}")
    keys("Return")
    window_opens(step, caption, start_focus)


def back_to_main_page(title, button="На главную"):
    tab_to(title, button)
    step = Step(f"{title}: {button}")
    keys("space")
    window_opens(step, "Главная страница", "START")


def easy_run():
    questions = groups(blocks[EASY_BLOCK]["Legk"])
    to_level("Легкий уровень", EASY_BLOCK, "Лёгкий уровень", "Начать")
    key = "Return"  # Начать, then Далее
    for n, (word, answers, right) in enumerate(questions):
        title = f"easy {n + 1}"
        step = Step(f"{title}: question")
        keys(key)
        step.expect(("notice", f"Слово с пропущенными буквами: {normal(word)}"),
                    ("focus", answers[0]))
        if n == 0:
            # The answers tell their place and their letters.
            for position in (1, 2, 3):
                if position > 1:
                    s = Step(f"{title}: answer {position}")
                    keys("Down")
                    _, name, description = s.expect(("focus", answers[position - 1]))[0]
                else:
                    _, name, description = step.expect(("focus", answers[0]))[0]
                if not describes_answer(position, answers[position - 1]).fullmatch(description):
                    raise AssertionError(f"{title}: answer {position} described as {description!r}")
            wrong = right % 3 + 1
            choose(3, wrong, f"{title}: wrong answer")
            step = Step(f"{title}: wrong verdict")
            keys("Return")
            step.expect(("notice", WRONG_EASY), ("focus", "Проверить"))
            step = Step(f"{title}: back to the answers")
            keys("shift+Tab")
            step.expect(("focus", answers[wrong - 1]))
            choose(wrong, right, f"{title}: right answer")
        else:
            choose(1, right, f"{title}: right answer")
        step = Step(f"{title}: right verdict")
        keys("Return")
        step.expect(("notice", PRAISE), ("focus", "Далее"))
        key = "space"
    step = Step("easy: end")
    keys(key)
    step.expect(("focus", PRAISE), ("notice", PRAISE))
    tab_to("easy end", "На главную")
    step = Step("easy: to the main page")
    keys("space")
    window_opens(step, "Главная страница", "START")


def normal_run():
    questions = groups(blocks[NORMAL_BLOCK]["Norm"])
    to_level("Средний уровень", NORMAL_BLOCK, "Средняя сложность", "Начать")
    for n, (word, answers, right) in enumerate(questions):
        title = f"normal {n + 1}"
        step = Step(f"{title}: question")
        keys("Return")
        step.expect(("notice", f"Русское слово: {normal(word)}"), ("focus", answers[0]))
        answer = right % 3 + 1 if n == 0 else right
        choose(1, answer, f"{title}: answer")
        step = Step(f"{title}: verdict")
        keys("Return")
        step.expect(("notice", WRONG_NORMAL if n == 0 else PRAISE), ("focus", "Далее"))
    step = Step("normal: end")
    keys("Return")
    step.expect(("focus", NORMAL_END), ("notice", NORMAL_END))
    back_to_main_page("normal end")


def hard_run():
    words = pairs(blocks[HARD_BLOCK]["Slojn"])
    to_level("Сложный уровень", HARD_BLOCK, "Сложный уровень", "Начать")
    for n, (shuffled, word) in enumerate(words):
        title = f"hard {n + 1}"
        step = Step(f"{title}: question")
        keys("space" if n == 0 else "Return")
        step.expect(("notice", f"Буквы слова вперемешку: {normal(shuffled)}"), ("focus", "Впиши слово"))
        if n == 0:
            step = Step(f"{title}: Cyrillic letter")
            type_text("ж")
            step.expect(("notice", re.compile(r"Подсказка: Переключи клавиатуру на английский язык \(.+\)")))
            step = Step(f"{title}: to the main button")
            keys("Tab")
            step.expect(("focus", "Проверить"))
            step = Step(f"{title}: wrong verdict")
            keys("space")
            step.expect(("notice", WRONG_HARD))
            step = Step(f"{title}: back to the box")
            keys("shift+Tab")
            step.expect(("focus", "Впиши слово"))
            keys("ctrl+a", "BackSpace")
        type_text(word)
        step = Step(f"{title}: to the main button")
        keys("Tab")
        step.expect(("focus", "Проверить"))
        step = Step(f"{title}: right verdict")
        keys("space")
        step.expect(("notice", PRAISE))
    step = Step("hard: end")
    keys("Return")
    step.expect(("focus", PRAISE), ("notice", PRAISE))
    back_to_main_page("hard end")


def about_page():
    tab_to("main page", "О проекте")
    step = Step("main page: about")
    keys("Return")
    window_opens(step, "О проекте", "На главную")
    step = Step("about: back")
    keys("Return")
    window_opens(step, "Главная страница", "START")


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:showing", "object:state-changed:focused", "window:activate")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM], env=env)
    began = time.monotonic()
    try:
        step = Step("start")
        window_opens(step, "Главная страница", "START")
        for part in (about_page, easy_run, normal_run, hard_run):
            part()
            if program.poll() is not None:
                raise AssertionError(f"the program ended ({program.returncode})")
    except AssertionError as error:
        print(f"FAIL {error}", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    for caption, (x, y, w, h, _) in frames.items():
        print(f"frame of «{caption}»: {w}x{h} at ({x}, {y}) on {SCREEN_W}x{SCREEN_H}")
    notices = sum(1 for k, _, _ in heard if k == "notice")
    print(f"PASS: {len(heard)} events heard, {notices} notifications, {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
