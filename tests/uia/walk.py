#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks through the trainer's Windows build under Wine with real key presses, on the steps
tests/atspi/walk.py takes on Linux (the main page and About, a whole keyboard run of the easy,
the normal and the hard level, then a teacher's list refused, mended and played), and checks at each step what a UI Automation client
heard: the window that came to the foreground and each move of the focus, with its name and
description, as tools/uialistener received them, and each announcement as a notification.

Wine's UI Automation core does not pass notifications on to clients: its
UiaRaiseNotificationEvent writes its arguments to Wine's debug output and returns. Where the client heard no
notification, the announcements are therefore read from the program's debug output
(WINEDEBUG=+timestamp,fixme+uiautomation): what the program handed to UI Automation, with
Wine's time stamps, which are the client's clock. Wine cuts a text there after about 300
bytes of its own escaping; a cut text matches what begins the same way.

Arguments: the client's output, the program's debug output, blocks.json, the transcript to
write (every event in the order of its time, each step's keys before what they brought); or
--keymap and blocks.json, before the program starts, to put the letters typed on keys."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from steps import (  # noqa: E402  the word lists and the tables of steps
    about_steps, easy_steps, hard_steps, load_blocks, matches, normal, normal_steps, own_words_steps, put_on_keymap)

if sys.argv[1] == "--keymap":
    # Before the program starts: the letters the walk types that no key carries.
    load_blocks(sys.argv[2])
    put_on_keymap(sorted({c for step in hard_steps() + own_words_steps() if step[1] and step[1][0] == "type"
                          for c in step[1][1] if ord(c) > 0x7E}))
    sys.exit(0)
HEARD, TRACE, BLOCKS, TRANSCRIPT = sys.argv[1:5]
load_blocks(BLOCKS)
STEP_TIMEOUT = float(os.environ.get("UIA_STEP_TIMEOUT", "30"))
PACE = float(os.environ.get("UIA_PACE", "0.3"))

# --- what the client heard and the program raised ----------------------------------------

# (ms, kind, name, description, where from), kept in the order of time.
events = []
read_at = {HEARD: 0, TRACE: 0}
transcript = open(TRANSCRIPT, "w", encoding="utf-8")

TRACE_CALL = re.compile(
    r'^(\d+)\.(\d+):[0-9a-f]+:fixme:uiautomation:(UiaRaiseNotificationEvent) \((.*)\): stub$')
WINE_STRING = re.compile(r'L"((?:[^"\\]|\\.)*)"(\.\.\.)?')


def wine_string(escaped):
    """A text as Wine's debug output writes it, back as the text."""
    def one(m):
        code = m.group(1)
        return {"n": "\n", "r": "\r", "t": "\t"}.get(code, code) if len(code) == 1 else chr(int(code, 16))
    return re.sub(r"\\([0-9a-f]{4}|.)", one, escaped)


def parse_trace(line):
    m = TRACE_CALL.match(line)
    if not m:
        return None
    ms = int(m.group(1)) * 1000 + int(m.group(2))
    strings = WINE_STRING.findall(m.group(4))
    if not strings:
        return None
    text, cut = strings[0]
    name = wine_string(text) + ("…" if cut else "")
    return (ms, "notice", name, "", "raised " + m.group(3))


def parse_heard(line):
    parts = line.rstrip("\n").split("\t")
    if len(parts) < 2 or not parts[0].isdigit():
        return None
    ms, kind = int(parts[0]), parts[1]
    if kind == "focus":
        return (ms, "focus", parts[2], parts[3] if len(parts) > 3 else "", "client")
    if kind in ("window", "notice"):
        return (ms, kind, parts[2], "", "client")
    return None


def poll():
    """Reads what the two files gained."""
    for path, parse in ((HEARD, parse_heard), (TRACE, parse_trace)):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                f.seek(read_at[path])
                data = f.read()
        except FileNotFoundError:
            continue
        whole = data[:data.rfind("\n") + 1]
        read_at[path] += len(whole.encode("utf-8"))
        for line in whole.splitlines():
            event = parse(line)
            if event:
                events.append(event)
    events.sort(key=lambda e: e[0])


def client_hears_notices():
    return any(e[1] == "notice" and e[4] == "client" for e in events)


def now_ms():
    # Wine's tick count is the system's raw monotonic clock in milliseconds, updated every
    # 16 ms or so: a moment is taken as somewhat earlier, so that no event of its own is left out.
    return int(time.clock_gettime(time.CLOCK_MONOTONIC_RAW) * 1000) - 100


def literal_prefix(pattern):
    out, escaped = "", False
    for c in pattern:
        if escaped:
            out, escaped = out + c, False
        elif c == "\\":
            escaped = True
        elif c in ".^$*+?{}[]()|":
            break
        else:
            out += c
    return out


def notice_matches(wanted, text):
    if not text.endswith("…"):
        return matches(wanted, text)
    # A text cut by Wine's debug output.
    head = normal(text[:-1])
    want = normal(wanted if isinstance(wanted, str) else literal_prefix(wanted.pattern))
    return want.startswith(head) or head.startswith(want)


def since(start):
    """The step's events: the client's, and the program's notices where the client hears
    none (under Wine); never both, so that nothing counts twice."""
    from_client = client_hears_notices()
    return [e for e in events if e[0] >= start
            and (e[1] != "notice" or (e[4] == "client") == from_client)]


def in_order(got, wanted):
    """The events of `got` that match `wanted` in this order, or None; a window that comes to
    the foreground may be told a moment after its first focus, so it is looked for anywhere."""
    found, i = [], 0
    for kind, text, *description in wanted:
        if kind == "window":
            hit = next((e for e in got if e[1] == "window" and matches(text, e[2])), None)
            if hit is None:
                return None
            found.append(hit)
            continue
        test = notice_matches if kind == "notice" else matches
        while i < len(got):
            e = got[i]
            i += 1
            if e[1] == kind and test(text, e[2]) and (not description or matches(description[0], e[3])):
                found.append(e)
                break
        else:
            return None
    return found


def expect(title, start, wanted):
    """Waits until events matching `wanted` have come since `start`. The announcements are
    matched in their order and the windows and focus moves in theirs; under Wine the two come
    from two processes (the program's calls, the client's receipts), so their order against
    each other is not what a screen reader would be told, and is not checked."""
    deadline = time.monotonic() + STEP_TIMEOUT
    told = [w for w in wanted if w[0] == "notice"]
    shown = [w for w in wanted if w[0] != "notice"]
    while True:
        poll()
        got = since(start)
        notices = in_order([e for e in got if e[1] == "notice"], told)
        moves = in_order([e for e in got if e[1] != "notice"], shown)
        if notices is not None and moves is not None:
            return moves + notices
        if time.monotonic() > deadline:
            heard = "\n      ".join(f"{e[1]}: {e[2]!r} {e[3]!r} ({e[4]})" for e in got) or "nothing"
            want = ", ".join(f"{w[0]}: {w[1] if isinstance(w[1], str) else w[1].pattern!r}" for w in wanted)
            raise AssertionError(f"{title}: expected {want}\n    heard:\n      {heard}")
        time.sleep(0.05)


# --- keys ---------------------------------------------------------------------------------

written = 0


def write_transcript(line=None):
    """Writes the events that came since the last call, then `line`."""
    global written
    poll()
    shown = since(0)
    for ms, kind, name, description, source in shown[written:]:
        extra = f" — {description}" if description else ""
        transcript.write(f"{ms}\t{kind}\t{name}{extra}\t[{source}]\n")
    written = len(shown)
    if line:
        transcript.write(line + "\n")
    transcript.flush()


def act(title, action):
    time.sleep(PACE)
    write_transcript()
    start = now_ms()
    if action[0] == "keys":
        transcript.write(f"== {title}: {' '.join(action[1])}\n")
        subprocess.run(["xdotool", "key", "--delay", "60", *action[1]], check=True)
    elif action[0] == "type":
        transcript.write(f"== {title}: typed «{action[1]}»\n")
        subprocess.run(["xdotool", "type", "--delay", str(max(action[2], 30)), action[1]], check=True)
    return start


def run(title, action, wanted):
    if action and action[0] == "tab":
        _, name, limit = action
        for _ in range(limit):
            start = act(title, ("keys", ["Tab"]))
            got = expect(f"{title}: Tab", start, [("focus", re.compile(".*"))])[0]
            if normal(got[2]) == normal(name):
                return
        raise AssertionError(f"{title}: {name!r} not reached by Tab")
    start = act(title, action) if action else 0
    expect(title, start, wanted)


def main():
    began = time.monotonic()
    walk = about_steps() + easy_steps() + normal_steps() + hard_steps() + own_words_steps()
    try:
        for title, action, wanted in walk:
            run(title, action, wanted)
    except AssertionError as error:
        write_transcript(f"FAIL {error}")
        print(f"FAIL {error}", file=sys.stderr)
        return 1
    time.sleep(1)
    write_transcript()
    got = since(0)
    # Letters typed one after another bring the hint up once: it is said once.
    hints = [e[2] for e in got if e[1] == "notice" and e[2].startswith("Подсказка: ")]
    if len(hints) != 1:
        print(f"FAIL the keyboard hint was said {len(hints)} times: {hints}", file=sys.stderr)
        return 1
    notices = sum(1 for e in got if e[1] == "notice")
    focus = sum(1 for e in got if e[1] == "focus")
    source = "the client" if client_hears_notices() else "the program's calls in Wine's debug output"
    print(f"PASS: {len(walk)} steps; {focus} focus moves heard by the client, {notices} announcements "
          f"(from {source}), {time.monotonic() - began:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
