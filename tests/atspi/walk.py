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

import os
import re
import subprocess
import sys
import time
from xml.etree import ElementTree

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from steps import (  # noqa: E402  the word lists and the tables of steps
    EASY_BLOCK, MODULE_TITLES, PRAISE, about_steps, blocks, dictation_steps, easy_steps, groups, hard_steps,
    level_button, load_blocks, matches, normal, normal_steps, own_words_steps, put_on_keymap, results_steps)

PROGRAM, BLOCKS = sys.argv[1], sys.argv[2]
load_blocks(BLOCKS)
SCREEN_W, SCREEN_H = int(sys.argv[3]), int(sys.argv[4])
# Generous: a loaded machine may take seconds for a step, a quiet one takes a fraction.
STEP_TIMEOUT = float(os.environ.get("ATSPI_STEP_TIMEOUT", "20"))
# Seconds to leave before each key press, for a screen reader listening beside (0 in the test).
PACE = float(os.environ.get("ATSPI_PACE", "0"))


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


# --- keys and the window system --------------------------------------------------------


def keys(*names):
    pump(PACE)
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text, delay=30):
    pump(PACE)
    subprocess.run(["xdotool", "type", "--delay", str(delay), text], check=True)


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
# first window is framed (widgets/windowscale.cpp), and the smallest scale it draws at.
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
        try:
            x, y, w, h = extents(control)
        except NotImplementedError:
            # A table's header is told as a panel with no place of its own; its cells are.
            if control.getRole() == pyatspi.ROLE_PANEL and not control.name:
                continue
            raise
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
    put_on_keymap(sorted({c for step in hard_steps() + own_words_steps() + dictation_steps() + results_steps()
                          if step[1] and step[1][0] == "type"
                          for c in step[1][1] if ord(c) > 0x7E}))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM], env=env)
    began = time.monotonic()
    try:
        for title, action, wanted in (about_steps() + easy_steps() + normal_steps() + hard_steps() + own_words_steps()
                                      + dictation_steps() + results_steps() + mouse_steps()):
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
