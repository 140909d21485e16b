#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: runs GNOME's Orca on a Russian desktop of its own (virtual X
# display of 1024 x 600, openbox, AT-SPI bus) beside the trainer, walks through the main
# page, the About window and a keyboard-only run of each level with tests/atspi/walk.py, and
# writes what reached the speech synthesiser to a file, for a person to read. Not run by CI;
# needs the packages scripts/setup.sh installs plus orca, speech-dispatcher and python3-speechd.
# With --web, the same for the browser build in chromium (the site served on 127.0.0.1): a
# keyboard-only walk to an easy question and through the hard level's first word, each key
# written into the transcript before what it brought.
# Usage: scripts/orca-transcript.sh [BUILD_DIR] [OUTPUT_FILE]
#        scripts/orca-transcript.sh --web [SITE_FOLDER] [OUTPUT_FILE]
set -euo pipefail
cd "$(dirname "$0")/.."

# The site in chromium, with its accessibility on for the AT-SPI bus, and keys a pupil presses.
browser_walk() {
    local site="$1" tmp="$2" out="$3" code
    # The Cyrillic letters typed below on keys of their own, before the browser reads the keymap
    # (xdotool's own remapping for the moment loses key presses).
    for letter in Cyrillic_es Cyrillic_er Cyrillic_sha Cyrillic_ef; do
        code=$(xmodmap -pke | awk '$NF == "=" { print $2; exit }')
        xmodmap -e "keycode $code = $letter $letter"
    done
    (cd "$site" && exec python3 -m http.server --bind 127.0.0.1 8765) >/dev/null 2>&1 &
    pids+=($!)
    chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$tmp/chromium" --no-first-run \
        --lang=ru --window-size=1000,580 --window-position=0,0 --use-angle=swiftshader \
        --enable-unsafe-swiftshader http://127.0.0.1:8765/ >"$tmp/chromium.log" 2>&1 &
    pids+=($!)
    # The main page is read once it shows.
    for ((n = 0; n < 600; ++n)); do grep -q "START" "$out" && break; sleep 0.1; done
    sleep "${ORCA_PACE:-2.5}"
    step() {
        echo "== $1" >>"$out"
        shift
        "$@"
        sleep "${ORCA_PACE:-2.5}"
    }
    step "Return: START" xdotool key Return
    step "Return: Module 1" xdotool key Return
    step "Return: the easy level of block 1" xdotool key Return
    step "space: Начать" xdotool key space
    step "Down: the second answer" xdotool key Down
    step "Return: Проверить" xdotool key Return
    step "Tab: Уровень сложности" xdotool key Tab
    step "Return: the level chooser" xdotool key Return
    step "Tab, Tab: the hard level of block 1" xdotool key --delay 200 Tab Tab
    step "Return" xdotool key Return
    step "space: Начать" xdotool key space
    step "four Cyrillic letters in one burst" xdotool type --delay 5 "сршф"
    step "BackSpace x4, «chiar», Tab and Return at once" bash -c \
        'xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace; xdotool type --delay 30 chiar; xdotool key --delay 30 Tab Return'
    step "shift+Tab: the answer box" xdotool key shift+Tab
    step "ctrl+a, BackSpace, «chair», Tab and Return" bash -c \
        'xdotool key --delay 30 ctrl+a BackSpace; xdotool type --delay 30 chair; xdotool key --delay 30 Tab Return'
}

if [ "${1:-}" = "--inside" ]; then
    shift
    program="$1" tmp="$2" out="$3"
    export GSETTINGS_BACKEND=dconf
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/at-spi.log" 2>&1 &
    pids=($!)
    openbox --startup "touch $tmp/wm-ready" >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
    for ((n = 0; n < 600; ++n)); do [ -e "$tmp/wm-ready" ] && break; sleep 0.05; done
    LOCPATH="$tmp/locale" LANG=ru_RU.UTF-8 LANGUAGE=ru LC_ALL=ru_RU.UTF-8 \
        orca --replace --debug-file="$tmp/orca.log" >"$tmp/orca.out" 2>&1 &
    pids+=($!)
    # Orca greets once its speech works.
    for ((n = 0; n < 600; ++n)); do [ -s "$out" ] && break; sleep 0.1; done
    [ -s "$out" ] || { echo "Orca said nothing; see $tmp/orca.out" >&2; exit 1; }
    if [ -d "$program" ]; then
        browser_walk "$program" "$tmp" "$out"
    else
        ATSPI_PACE="${ORCA_PACE:-1.5}" ATSPI_STEP_TIMEOUT=30 /usr/bin/python3 tests/atspi/walk.py \
            "$program" "$(dirname "$program")/wordbanks/blocks.json" 1024 600
    fi
    sleep 2  # the last words
    exit 0
fi

if [ "${1:-}" = "--web" ]; then
    shift
    site="${1:-build-web/site}"
    out="$(realpath -m "${2:-build-web/orca-transcript.txt}")"
    program="$(realpath "$site")"
    [ -f "$program/index.html" ] || { echo "No site in $program (bash scripts/web.sh makes it)" >&2; exit 1; }
else
    build="${1:-build}"
    out="$(realpath -m "${2:-$build/orca-transcript.txt}")"
    program="$(realpath "$build/src/spelling-trainer")"
fi
tmp="$(mktemp -d)"
source scripts/lib/xserver.sh
trap 'stop_x_server; rm -rf "$tmp"' EXIT
: >"$out"

# A Russian locale built into the temporary folder, so that Orca speaks its own words in Russian.
mkdir -p "$tmp/locale"
localedef -i ru_RU -f UTF-8 "$tmp/locale/ru_RU.UTF-8" 2>/dev/null || true

export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/home/.config" \
    XDG_DATA_HOME="$tmp/home/.local/share" XDG_CACHE_HOME="$tmp/home/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# No sound card: speech-dispatcher writes each message, with its language, to the transcript.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/filelog.conf" <<CONF
GenericExecuteSynth "echo '\$LANGUAGE: \$DATA' >> $out"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "filelog" "sd_generic" "$XDG_CONFIG_HOME/speech-dispatcher/filelog.conf"
DefaultModule filelog
LanguageDefaultModule "ru" "filelog"
LanguageDefaultModule "en" "filelog"
DefaultLanguage "ru"
CONF
# Orca's debug file readable while it runs.
echo 'import orca.debug; orca.debug.debugFile and orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$XDG_DATA_HOME/orca/orca-customizations.py"

status=0
start_x_server -screen 0 1024x600x24
dbus-run-session -- bash "$0" --inside "$program" "$tmp" "$out" || status=$?
stop_x_server
grep 'SPEECH OUTPUT' "$tmp/orca.log" >"${out%.txt}-orca-decided.txt" 2>/dev/null || true
echo "Transcript: $out ($(wc -l <"$out") messages); Orca's own log of what it said: ${out%.txt}-orca-decided.txt"
exit "$status"
