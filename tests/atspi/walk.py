#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks through the trainer with real key presses and listens on the AT-SPI bus as a screen
reader does: what a screen reader speaks on its own (a window that opens, the control that
takes the focus, a notification that is shown) must arrive with the right text at each step.
At every window it also checks the window's frame as the window manager drew it: centred
on the screen where it fits, its top-left corner (and so its title bar) at the screen's edge
where it does not; every control shown lies inside the screen; a screen reader is told the
place where each window is drawn. Where every window fits the screen, each has its designed
size; where not, all are drawn smaller by one scale. Last, the pupil's road to the easy
level, a whole run and on through the chooser is walked once more with the mouse, each
click where a screen reader is told its control is.

Run by session.sh inside a display with a window manager and an AT-SPI bus of their own.
Arguments: the program, the blocks with their lists as the build writes them (blocks.json),
the screen's width and height."""

import json
import os
import re
import subprocess
import sys
import time
from xml.etree import ElementTree

import pyatspi
from gi.repository import GLib

PROGRAM, BLOCKS = sys.argv[1], sys.argv[2]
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
            # A screen reader reads a notification when it comes to the event, which may be
            # well after the event was sent: it speaks what is still shown then.
            if (event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION
                    and event.source.getState().contains(pyatspi.STATE_SHOWING)):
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
                want = ", ".join(f"{w[0]}: {w[1] if isinstance(w[1], str) else w[1].pattern!r}" for w in wanted)
                raise AssertionError(f"{self.title}: expected {want}\n    heard:\n      {got}")
            if not context.iteration(False):
                time.sleep(0.01)

    def _match(self, wanted):
        found, i = [], self.start
        for kind, text, *description in wanted:
            while i < len(heard):
                k, n, d = heard[i]
                i += 1
                if k == kind and matches(text, n) and (not description or matches(description[0], d)):
                    found.append(heard[i - 1])
                    break
            else:
                return None
        return found


def matches(wanted, text):
    return normal(text) == normal(wanted) if isinstance(wanted, str) else bool(wanted.fullmatch(text))


# --- keys and the window system --------------------------------------------------------


def keys(*names):
    pump(PACE)
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text, delay=30):
    pump(PACE)
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], check=True)


def put_on_keymap(letters):
    """Gives each letter a key of its own on the display's keymap, before the program starts.
    xdotool types a letter that no key carries by remapping a key for the moment, and a
    program still reading the old map on a busy machine drops that key press."""
    table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    free = [int(line.split()[1]) for line in table.splitlines() if line.strip().endswith("=")]
    for letter in letters:
        keysym = f"0x{0x01000000 + ord(letter):08x}"  # the Unicode keysym of the letter
        subprocess.run(["xmodmap", "-e", f"keycode {free.pop()} = {keysym} {keysym}"], check=True)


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


def client_of_active_window():
    """(x, y, width, height) of the active window's own area, where the program draws."""
    wid = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout if wid else ""
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", info, re.M))
    if len(fields) != 4:
        return None
    return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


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


# --- where controls are drawn ------------------------------------------------------------

# The designed size of each window, from its form: the geometry of the form's own widget.
SOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "src")
DESIGNED = {}
for folder in ("shell", "practice"):
    for name in os.listdir(os.path.join(SOURCES, folder)):
        if name.endswith(".ui"):
            form = ElementTree.parse(os.path.join(SOURCES, folder, name)).getroot().find("widget")
            props = {p.get("name"): p for p in form.findall("property")}
            if "windowTitle" in props and "geometry" in props:
                rect = props["geometry"].find("rect")
                DESIGNED[props["windowTitle"].findtext("string")] = (int(rect.findtext("width")),
                                                                     int(rect.findtext("height")))
# A dictation runs in the hard level's window.
DESIGNED["Диктант"] = DESIGNED["Сложный уровень"]
# What a window system adds around a window at most, as the program counts it before the
# first window is framed (toolkit/windowscale.cpp), and the smallest scale it draws at.
FRAME_ALLOWANCE = (16, 40)
SMALLEST_SCALE = 0.75
ALL_FIT = all(w + FRAME_ALLOWANCE[0] <= SCREEN_W and h + FRAME_ALLOWANCE[1] <= SCREEN_H
              for w, h in DESIGNED.values())
scales = {}  # caption: the scale the window is drawn at (its drawn size over its designed size)


def window_accessible(caption):
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window and window.name == caption and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def shown_controls(accessible):
    for child in accessible:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from shown_controls(child)


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def shown_window(caption):
    """The window's accessible, after checking that a screen reader is told the place and
    size where the window is drawn on the display."""
    window = window_accessible(caption)
    client = client_of_active_window()
    if not window or not client:
        raise AssertionError(f"«{caption}»: no shown window of that name, or not on the display")
    if extents(window) != client:
        raise AssertionError(f"«{caption}»: a screen reader is told {extents(window)}, drawn at {client}")
    return window, client


def check_controls(caption):
    """Every control shown in the window lies inside the screen; the window has its designed
    size where every window fits the screen as designed, and otherwise one scale that is at
    least the smallest and the same for every window. Once a window: asking for every
    control's place takes a while."""
    if caption in scales:
        return
    window, client = shown_window(caption)
    designed = DESIGNED[caption]
    scale = client[2] / designed[0]
    scales[caption] = scale
    outside = []
    for control in shown_controls(window):
        x, y, w, h = extents(control)
        if w <= 0 or h <= 0:
            continue  # the announcer: no size, nothing drawn
        if x < 0 or y < 0 or x + w > SCREEN_W or y + h > SCREEN_H:
            outside.append(f"{control.name or control.getRoleName()} at {(x, y, w, h)}")
    if outside:
        raise AssertionError(f"«{caption}» on {SCREEN_W}x{SCREEN_H}: " + "; ".join(outside))
    if ALL_FIT and client[2:] != designed:
        raise AssertionError(f"«{caption}»: {client[2:]} instead of its designed {designed}")
    if abs(client[3] - designed[1] * scale) > 2 or scale > 1 or scale < SMALLEST_SCALE - 0.01:
        raise AssertionError(f"«{caption}» drawn {client[2:]} for its designed {designed} on {SCREEN_W}x{SCREEN_H}")
    if any(abs(other - scale) > 0.01 for other in scales.values()):
        raise AssertionError(f"«{caption}» drawn at {scale:.3f}, other windows at {sorted(set(scales.values()))}")


def click(caption, name, indicator=False):
    """A left click where the control named `name` is drawn (a radio button: on its circle)."""
    window, _ = shown_window(caption)
    for control in shown_controls(window):
        if normal(control.name or "") == normal(name):
            x, y, w, h = extents(control)
            at = (x + min(10, w // 2) if indicator else x + w // 2, y + h // 2)
            pump(PACE)
            subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]), "click", "1"], check=True)
            return
    raise AssertionError(f"«{caption}»: no control {name!r} shown")


# --- the word lists --------------------------------------------------------------------

# Each block's number, bank, module and title from the block table, with its lists Legk,
# Norm and Slojn, as the word-list compiler writes them at build time.
blocks = {b["block"]: b for b in json.load(open(BLOCKS, encoding="utf-8"))["blocks"]}
if any("title" not in b for b in blocks.values()):
    raise SystemExit(f"{BLOCKS}: no block titles; pass the build's blocks.json (written beside the word banks)")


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


def level_button(level, block):
    return f"{level}, {blocks[block]['title'].strip()}"


# --- the table of steps -----------------------------------------------------------------
# A step: a title, what the pupil does (keys, typed text, or Tab until a control is reached),
# and the events a screen reader must then hear, in this order: ("window", caption),
# ("focus", name[, description]), ("notice", text). Texts are exact (blanks aside) or patterns.


def press(*names):
    return ("keys", names)


def typed(text, delay=30):
    return ("type", text, delay)


def tab_to(name, limit=60):
    return ("tab", name, limit)


def opens(caption, focus):
    return [("window", caption), ("focus", focus)]


def arrows(current, wanted):
    """Keys from answer `current` to answer `wanted`: the arrows choose the answer moved to;
    space chooses the focused one."""
    if wanted == current:
        return press("space")
    return press(*(["Down"] * (wanted - current) if wanted > current else ["Up"] * (current - wanted)))


def to_level(level, block, caption):
    """From the main page to a level's window of a block."""
    module = blocks[block]["module"]
    return [
        ("main page: START", press("Return"), opens("Выбор модуля", f"Module 1, {MODULE_TITLES[0]}")),
        ("module chooser", tab_to(f"Module {module}, {MODULE_TITLES[module - 1]}"), []),
        (f"module chooser: Module {module}", press("space"), [("window", "Выбор уровня")]),
        ("level chooser", tab_to(f"{level}, {blocks[block]['title'].strip()}"), []),
        (f"level chooser: {level}", press("Return"), opens(caption, "Начать")),
    ]


def to_main_page(title):
    return [
        (title, tab_to("На главную"), []),
        (f"{title}: to the main page", press("space"), opens("Главная страница", "START")),
    ]


def about_steps():
    return [
        ("start", None, opens("Главная страница", "START")),
        ("main page", tab_to("О проекте"), []),
        ("main page: About", press("Return"), opens("О проекте", "На главную")),
        ("About: back", press("Return"), opens("Главная страница", "START")),
    ]


def easy_steps():
    steps = to_level("Легкий уровень", EASY_BLOCK, "Лёгкий уровень")
    key = "Return"  # Начать, then Далее
    for n, (word, answers, right) in enumerate(groups(blocks[EASY_BLOCK]["Legk"])):
        t = f"easy {n + 1}"
        question = [("notice", f"Слово с пропущенными буквами: {normal(word)}")]
        if n == 0:
            # Each answer tells its place and its letters; then a wrong answer, and back.
            described = [("focus", a, re.compile(re.escape(f"{k + 1} из 3, буквы: {letters(a)}")))
                         for k, a in enumerate(answers)]
            wrong = right % 3 + 1
            steps += [
                (f"{t}: question", press(key), question + described[:1]),
                (f"{t}: answer 2", press("Down"), described[1:2]),
                (f"{t}: answer 3", press("Down"), described[2:3]),
                (f"{t}: a wrong answer", arrows(3, wrong), []),
                (f"{t}: wrong verdict", press("Return"), [("notice", WRONG_EASY), ("focus", "Проверить")]),
                (f"{t}: back to the answers", press("shift+Tab"), [("focus", answers[wrong - 1])]),
                (f"{t}: the right answer", arrows(wrong, right), []),
            ]
        else:
            steps += [
                (f"{t}: question", press(key), question + [("focus", answers[0])]),
                (f"{t}: the right answer", arrows(1, right), []),
            ]
        steps.append((f"{t}: right verdict", press("Return"), [("notice", PRAISE), ("focus", "Далее")]))
        key = "space"
    steps.append(("easy: end", press(key), [("focus", PRAISE), ("notice", PRAISE)]))
    return steps + to_main_page("easy: end")


def normal_steps():
    steps = to_level("Средний уровень", NORMAL_BLOCK, "Средняя сложность")
    for n, (word, answers, right) in enumerate(groups(blocks[NORMAL_BLOCK]["Norm"])):
        t = f"normal {n + 1}"
        answer, verdict = (right % 3 + 1, WRONG_NORMAL) if n == 0 else (right, PRAISE)
        steps += [
            (f"{t}: question", press("Return"), [("notice", f"Русское слово: {normal(word)}"), ("focus", answers[0])]),
            (f"{t}: answer", arrows(1, answer), []),
            (f"{t}: verdict", press("Return"), [("notice", verdict), ("focus", "Далее")]),
        ]
    steps.append(("normal: end", press("Return"), [("focus", NORMAL_END), ("notice", NORMAL_END)]))
    return steps + to_main_page("normal: end")


def hard_steps():
    steps = to_level("Сложный уровень", HARD_BLOCK, "Сложный уровень")
    for n, (shuffled, word) in enumerate(pairs(blocks[HARD_BLOCK]["Slojn"])):
        t = f"hard {n + 1}"
        steps.append((f"{t}: question", press("space" if n == 0 else "Return"),
                      [("notice", f"Буквы слова вперемешку: {normal(shuffled)}"), ("focus", "Впиши слово")]))
        if n == 0:
            hint = re.compile(r"Подсказка: Переключи клавиатуру на английский язык \(.+\)")
            steps += [
                # Four letters 5 ms apart, as a quick hand or a paste gives them.
                (f"{t}: a Cyrillic word in one burst", typed("жжжж", delay=5), [("notice", hint)]),
                (f"{t}: Tab and Return at once", press("Tab", "Return"), [("focus", "Проверить"), ("notice", WRONG_HARD)]),
                (f"{t}: back to the box", press("shift+Tab"), [("focus", "Впиши слово")]),
                (f"{t}: box emptied", press("ctrl+a", "BackSpace"), []),
            ]
        steps += [
            (f"{t}: the word typed", typed(word), []),
            (f"{t}: to the main button", press("Tab"), [("focus", "Проверить")]),
            (f"{t}: right verdict", press("space"), [("notice", PRAISE)]),
        ]
    steps.append(("hard: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]))
    return steps + to_main_page("hard: end")


OWN_WORDS = [("cat", "кошка"), ("dog", "собака")]
OWN_LEVELS = ["Лёгкий уровень", "Средний уровень", "Сложный уровень"]


def shuffled_pattern(word):
    """The notice of a word's shuffled letters: the same letters, in any order."""
    return re.compile(f"Буквы слова вперемешку: [{re.escape(word)}]{{{len(word)}}}")


def own_words_steps():
    """A teacher's list: the window's controls by name, a list refused with the line named,
    then the list mended and played at the hard level, and back to the list."""
    steps = [
        ("main page: START", press("Return"), opens("Выбор модуля", f"Module 1, {MODULE_TITLES[0]}")),
        ("module chooser", tab_to("Свои слова"), []),
        ("module chooser: own words", press("space"), opens("Свои слова", "Список слов")),
        ("own words: a line without a separator", typed("cat кошка"), []),
        ("own words", tab_to(f"{OWN_LEVELS[0]}, свои слова"), []),
        ("own words: refused", press("Return"),
         [("notice", re.compile(r"Строка 1: нет разделителя.*")), ("focus", "Список слов")]),
        ("own words: emptied", press("ctrl+a", "BackSpace"), []),
    ]
    for n, (en, ru) in enumerate(OWN_WORDS):
        steps.append((f"own words: pair {n + 1} typed", typed(f"{en} - {ru}"), []))
        if n + 1 < len(OWN_WORDS):
            steps.append(("own words: a new line", press("Return"), []))
    names = [f"{level}, свои слова" for level in OWN_LEVELS + ["Диктант"]] + [
        "Листок для печати: задания и ответы в PDF", "Слова из учебника", "Взять слова из учебника", "Открыть…", "Сохранить…", "Назад", "Список слов"]
    steps += [(f"own words: Tab to {name}", press("Tab"), [("focus", name)]) for name in names]
    steps += [
        ("own words", tab_to(f"{OWN_LEVELS[2]}, свои слова"), []),
        ("own words: hard level", press("Return"), opens("Сложный уровень", "Начать")),
    ]
    for n, (word, _) in enumerate(OWN_WORDS):
        t = f"own hard {n + 1}"
        steps += [
            (f"{t}: question", press("space" if n == 0 else "Return"),
             [("notice", shuffled_pattern(word)), ("focus", "Впиши слово")]),
            (f"{t}: the word typed", typed(word), []),
            (f"{t}: to the main button", press("Tab"), [("focus", "Проверить")]),
            (f"{t}: right verdict", press("space"), [("notice", PRAISE)]),
        ]
    steps += [
        ("own hard: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]),
        ("own hard: end", tab_to("Выбор уровня"), []),
        ("own hard: back to the list", press("space"), opens("Свои слова", "Список слов")),
    ]
    return steps


# Words with recordings of their own, so that the dictation is heard without a system voice.
DICTATED_WORDS = [("doll", "кукла"), ("bed", "кровать")]


def dictation_steps():
    """A teacher's list of two words as a dictation, by keyboard: the pupil stays in the
    answer box, Return starts, checks and goes on; each question is announced once its word
    has been said, with no focus move to talk over it."""
    steps = [("own words: list emptied", press("ctrl+a", "BackSpace"), [])]
    for n, (en, ru) in enumerate(DICTATED_WORDS):
        steps.append((f"dictation list: pair {n + 1} typed", typed(f"{en} - {ru}"), []))
        if n + 1 < len(DICTATED_WORDS):
            steps.append(("dictation list: a new line", press("Return"), []))
    steps += [
        ("own words", tab_to("Диктант, свои слова"), []),
        ("own words: dictation", press("Return"), opens("Диктант", "Впиши слово")),
    ]
    for n, (word, meaning) in enumerate(DICTATED_WORDS):
        t = f"dictation {n + 1}"
        steps += [
            (f"{t}: question", press("Return"), [("notice", f"Перевод: {meaning}")]),
            (f"{t}: a wrong word typed", typed(word[:-1]), []),
            (f"{t}: wrong verdict", press("Return"), [("notice", WRONG_HARD)]),
            (f"{t}: the word typed", typed(word[-1]), []),
            (f"{t}: right verdict", press("Return"), [("notice", PRAISE)]),
        ]
    steps += [
        ("dictation: end", press("Return"), [("focus", PRAISE), ("notice", PRAISE)]),
        ("dictation: end", tab_to("Выбор уровня"), []),
        ("dictation: back to the list", press("space"), opens("Свои слова", "Список слов")),
    ]
    return steps


def clicked(caption, name, indicator=False):
    return ("click", caption, name, indicator)


def mouse_steps():
    """From the own-words window back to the main page and the easy level of a block, a whole
    run, and on through the chooser, all with the mouse, each click where its control is drawn;
    the chooser's two buttons at its bottom edge included."""
    module = blocks[EASY_BLOCK]["module"]
    module_button = f"Module {module}, {MODULE_TITLES[module - 1]}"
    steps = [
        ("mouse: own words back", clicked("Свои слова", "Назад"), [("window", "Выбор модуля")]),
        ("mouse: module", clicked("Выбор модуля", module_button), [("window", "Выбор уровня")]),
        ("mouse: to the module chooser", clicked("Выбор уровня", "Выбор модуля"), [("window", "Выбор модуля")]),
        ("mouse: module again", clicked("Выбор модуля", module_button), [("window", "Выбор уровня")]),
        ("mouse: easy level", clicked("Выбор уровня", level_button("Легкий уровень", EASY_BLOCK)),
         [("window", "Лёгкий уровень")]),
    ]
    main = "Начать"
    for n, (word, answers, right) in enumerate(groups(blocks[EASY_BLOCK]["Legk"])):
        t = f"mouse easy {n + 1}"
        steps += [
            (f"{t}: question", clicked("Лёгкий уровень", main), [("notice", re.compile(r"Слово с пропущенными .*"))]),
            (f"{t}: the right answer", ("answer", answers, right), []),
            (f"{t}: right verdict", clicked("Лёгкий уровень", "Проверить"), [("notice", PRAISE)]),
        ]
        main = "Далее"
    steps += [
        ("mouse easy: end", clicked("Лёгкий уровень", main), [("notice", PRAISE)]),
        ("mouse easy: back to the chooser", clicked("Лёгкий уровень", "Уровень сложности"),
         [("window", "Выбор уровня")]),
        ("mouse: to the main page", clicked("Выбор уровня", "На главную страницу"), [("window", "Главная страница")]),
    ]
    return steps


def click_answer(answers, right):
    """Block 1's easy list asks one of two groups of a pair at random, so the question shown
    decides the answer: the right one of the group whose choices are shown."""
    window, _ = shown_window("Лёгкий уровень")
    shown = {normal(c.name or "") for c in shown_controls(window) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    if shown != {normal(a) for a in answers}:
        raise AssertionError(f"easy answers shown {sorted(shown)}, expected {answers}")
    click("Лёгкий уровень", answers[right - 1], indicator=True)


def run(title, action, wanted):
    if action and action[0] == "answer":
        click_answer(*action[1:])
        return
    if action and action[0] == "tab":
        # Tab until the control has the focus; every press must move it somewhere.
        _, name, limit = action
        for _ in range(limit):
            step = Step(f"{title}: Tab")
            keys("Tab")
            _, got, _ = step.expect(("focus", re.compile(".*")))[0]
            if normal(got) == normal(name):
                return
        names = list(dict.fromkeys(n for k, n, _ in heard[-limit:] if k == "focus"))
        raise AssertionError(f"{title}: {name!r} not reached by Tab; the focus went to {names}")
    step = Step(title)
    if action and action[0] == "click":
        click(*action[1:])
    elif action and action[0] == "keys":
        keys(*action[1])
    elif action and action[0] == "type":
        type_text(action[1], action[2])
    step.expect(*wanted)
    for kind, text, *_ in wanted:
        if kind == "window":
            check_frame(text)
            check_controls(text)


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:showing", "object:state-changed:focused", "window:activate")
    put_on_keymap(sorted({c for step in hard_steps() + own_words_steps() + dictation_steps()
                          if step[1] and step[1][0] == "type"
                          for c in step[1][1] if ord(c) > 0x7E}))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM], env=env)
    began = time.monotonic()
    try:
        for title, action, wanted in (about_steps() + easy_steps() + normal_steps() + hard_steps() + own_words_steps()
                                      + dictation_steps() + mouse_steps()):
            run(title, action, wanted)
            if program.poll() is not None:
                raise AssertionError(f"{title}: the program ended ({program.returncode})")
    except AssertionError as error:
        print(f"FAIL {error}", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    # Letters typed one after another bring the hint up once: it is said once.
    hints = [n for k, n, _ in heard if k == "notice" and n.startswith("Подсказка: ")]
    if len(hints) != 1:
        print(f"FAIL the keyboard hint was said {len(hints)} times: {hints}", file=sys.stderr)
        return 1
    for caption, (x, y, w, h, _) in frames.items():
        print(f"frame of «{caption}»: {w}x{h} at ({x}, {y}) on {SCREEN_W}x{SCREEN_H}, drawn at {scales[caption]:.3f}")
    notices = sum(1 for k, _, _ in heard if k == "notice")
    print(f"PASS: {len(heard)} events heard, {notices} notifications, {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
