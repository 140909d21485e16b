#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind pupil hears: runs GNOME's Orca on a Russian desktop of its own (virtual X
# display of 1024 x 600, openbox, AT-SPI bus) beside the trainer, walks through the main
# page, the About window and a keyboard-only run of each level with tests/atspi/walk.py, and
# writes what reached the speech synthesiser to a file, for a person to read. Not run by CI;
# needs the packages scripts/setup.sh installs plus orca, speech-dispatcher and python3-speechd.
# Usage: scripts/orca-transcript.sh [BUILD_DIR] [OUTPUT_FILE]
set -euo pipefail
cd "$(dirname "$0")/.."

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
    ATSPI_PACE="${ORCA_PACE:-1.5}" ATSPI_STEP_TIMEOUT=30 /usr/bin/python3 tests/atspi/walk.py \
        "$program" src/wordbanks/data/wordlists.json 1024 600
    sleep 2  # the last words
    exit 0
fi

build="${1:-build}"
out="$(realpath -m "${2:-$build/orca-transcript.txt}")"
program="$(realpath "$build/src/spelling-trainer")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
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
xvfb-run -a -s "-screen 0 1024x600x24" dbus-run-session -- bash "$0" --inside "$program" "$tmp" "$out" || status=$?
grep 'SPEECH OUTPUT' "$tmp/orca.log" >"${out%.txt}-orca-decided.txt" 2>/dev/null || true
echo "Transcript: $out ($(wc -l <"$out") messages); Orca's own log of what it said: ${out%.txt}-orca-decided.txt"
exit "$status"
