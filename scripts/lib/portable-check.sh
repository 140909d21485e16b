#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Inside a brand-new root (scripts/portable-test.sh runs it there): starts the portable
# folder's launcher on a virtual X display with a sound server of its own whose only output
# is a null sink, and checks, as a pupil and a teacher use it:
# - the main page shows;
# - Module 1's first block at the easy level plays to its end by keyboard alone (Return on
#   START, Space on Module 1, Return on the level, Return on «Начать», the arrow keys to each
#   right answer, Return on «Проверить», Space on «Далее»), each right answer's word heard at
#   the sound server's output;
# - the own-words window opens a list file through the file dialog, and the list's dictation
#   says its first word, which has no recording, in the program's own voice.
# Screenshots go to the output folder.
# Usage: portable-check.sh FOLDER BLOCKS_JSON LIST_FILE OUTPUT_FOLDER
set -uo pipefail
folder=$1 blocks=$2 list=$3 out=$4
here=$(dirname "$(readlink -f "$0")")
mkdir -p "$out"
export XDG_RUNTIME_DIR=$(mktemp -d) HOME=$(mktemp -d)
failures=0
pass() { echo "PASS $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
shot() { import -window root "$out/$1.png"; }

Xvfb :5 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:5
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=speakers" \
    --load="module-native-protocol-unix" 2>/dev/null || fail "no sound server"
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    pulseaudio --kill 2>/dev/null
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

source "$here/window-steps.sh"
heard() {  # what, then heard.py's arguments
    local what=$1 result delay rms
    shift
    result=$(python3 "$here/heard.py" "$@" || echo "-1 0")
    delay=${result% *} rms=${result#* }
    if ((delay >= 0 && rms > 300)); then
        pass "$what is heard at the null sink (RMS $rms, $delay ms after the key or click)"
    else
        fail "$what is not heard at the null sink ($delay ms, RMS $rms)"
    fi
}
start_program() {
    "$folder/spelling-trainer" >>"$out/program.log" 2>&1 &
    program=$!
    main=$(shown_window "Главная страница" 60) || { fail "no main page within 60 s"; return 1; }
    sleep 1
}
stop_program() {
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    program=
}

echo "== The main page"
if start_program; then
    shot 1-main-page
    pass "the main page shows"
fi

echo "== Module 1, block 1, the easy level, by keyboard"
# The right answer of each question of the list: groups of five lines, the word, three
# answers and the number of the right one, up to a group whose number is 0.
mapfile -t rights < <(python3 - "$blocks" <<'PY'
import json, sys
block = min((b for b in json.load(open(sys.argv[1], encoding="utf-8"))["blocks"] if b["module"] == 1),
            key=lambda b: b["block"])
lines = block["Legk"]
for k in range(0, len(lines) - 4, 5):
    if lines[k + 4] == "0":
        break
    print(lines[k + 4])
PY
)
((${#rights[@]})) || fail "no questions of Module 1's first block in $blocks"
if [ -n "${main:-}" ] && ((${#rights[@]})); then
    xdotool key Return
    shown_window "Выбор модуля" 20 >/dev/null || fail "Return on START opened no module chooser"
    sleep 0.5
    xdotool key space
    shown_window "Выбор уровня" 20 >/dev/null || fail "Space on Module 1 opened no level chooser"
    sleep 0.5
    xdotool key Return
    if window=$(shown_window "Лёгкий уровень" 20); then
        sleep 0.5
        next=Return  # Начать, then Далее
        for ((n = 0; n < ${#rights[@]}; n++)); do
            xdotool key "$next"
            sleep 0.7
            # The arrows choose the answer they move to; Space chooses the focused first one.
            if ((rights[n] == 1)); then xdotool key space; fi
            for ((k = 1; k < rights[n]; k++)); do xdotool key Down; sleep 0.1; done
            heard "question $((n + 1)): the word after the right answer" --key Return 3
            ((n == 0)) && shot 2-easy-right
            next=space
        done
        xdotool key space
        sleep 1
        shot 3-easy-end
        if xdotool search --onlyvisible --name "^Лёгкий уровень" >/dev/null 2>&1; then
            pass "the easy level played by keyboard to its end (${#rights[@]} questions)"
        else
            fail "the easy level's window is gone at its end"
        fi
    else
        fail "Return on the level chooser opened no easy level"
    fi
    stop_program
fi

echo "== A list file opened in the own-words window"
if start_program; then
    click "$main" 343 400  # START
    chooser=$(shown_window "Выбор модуля" 20) || fail "START opened no module chooser"
    sleep 0.5
    [ -n "${chooser:-}" ] && click "$chooser" 653 414  # Свои слова
    if own=$(shown_window "Свои слова" 20); then
        pass "«Свои слова» opens the own-words window"
        sleep 0.5
        click "$own" 99 524  # Открыть…
        if dialog=$(shown_window "Открыть список слов" 20); then
            # xdotool types a letter that the keymap lacks by mapping it to a spare key first,
            # and the first such letter can be lost while the keymap changes: a path that did
            # not arrive whole (the dialog says the file is not there) is typed again.
            for attempt in 1 2 3; do
                sleep 1
                xdotool key ctrl+a
                xdotool type --delay 40 "$list"
                sleep 0.5
                xdotool key Return
                for _ in $(seq 10); do
                    xdotool search --onlyvisible --name "^Открыть список слов" >/dev/null 2>&1 || break 2
                    sleep 0.3
                done
                echo "the file dialog is still open after the path was typed ($attempt of 3)"
                shot "4-file-dialog-attempt-$attempt"
                xdotool key Return  # the dialog's message that no such file is there
            done
            sleep 1
            shot 4-own-words-file
            if xdotool search --onlyvisible --name "^Открыть список слов" >/dev/null 2>&1; then
                fail "the file dialog stayed open"
            else
                pass "the file dialog took the list file's path"
                click "$own" 670 349  # Диктант
                if dictation=$(shown_window "Диктант" 20); then
                    sleep 1
                    window_origin "$dictation"
                    heard "the file's first word, said by the program's voice," $((x + 301)) $((y + 449)) 4  # Начать
                    shot 5-own-dictation
                else
                    fail "the file's list gave no dictation"
                fi
            fi
        else
            fail "«Открыть…» showed no file dialog"
        fi
    else
        fail "«Свои слова» opened no window"
    fi
    stop_program
fi

echo "== The menu entry"
# For the user, then for everyone; each names the folder's launcher and brings its icon, and
# --remove takes it out again.
for where in user system; do
    if [ "$where" = user ]; then share=$HOME/.local/share options=(); else share=/usr/local/share options=(--system); fi
    "$folder/install-menu-entry.sh" "${options[@]}" >/dev/null
    entry=$(find "$share/applications" -name '*.desktop' 2>/dev/null | head -1)
    if [ -n "$entry" ] && grep -qx "Exec=\"$folder/spelling-trainer\"" "$entry" &&
        [ -n "$(find "$share/icons/hicolor" -name "$(basename "$entry" .desktop).*" 2>/dev/null)" ]; then
        pass "install-menu-entry.sh ${options[*]}: $entry starts the folder's launcher, with its icon"
    else
        fail "install-menu-entry.sh ${options[*]} made no entry for the launcher in $share"
    fi
    "$folder/install-menu-entry.sh" "${options[@]}" --remove >/dev/null
    if [ -n "$(find "$share/applications" "$share/icons" -name 'io.github.spellingtrainer*' 2>/dev/null)" ]; then
        fail "install-menu-entry.sh ${options[*]} --remove left the entry or its icons"
    else
        pass "install-menu-entry.sh ${options[*]} --remove takes them out"
    fi
done

if [ -s "$out/program.log" ]; then
    echo "The program wrote:"
    cat "$out/program.log"
fi
if ((failures)); then
    echo "Portable folder: $failures failed"
    exit 1
fi
echo "Portable folder: all passed"
