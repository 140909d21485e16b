#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a Windows screen reader is told: runs the trainer's Windows build under Wine on a
# virtual X display beside a UI Automation client (tools/uialistener), walks the main page,
# About and a whole keyboard run of the easy, the normal and the hard level with real key
# presses (tests/uia/walk.py), and fails when a step's window, focus or announcement does not
# arrive. Writes to OUTPUT_FOLDER:
#   transcript.txt   every window, focus move and announcement in the order of time, each
#                    step's keys before what they brought
#   heard.txt        the client's own record, with the trees of the windows it was shown
#   program.txt      what the program handed to UI Automation, in Wine's debug output
#
# Debian 12's Wine 8.0 cannot carry this: its UiaGetRootNode is a stub that ends the client,
# its UiaAddEvent answers E_NOTIMPL to every event, its UiaClientsAreListening says no one
# listens, and walking a Qt window's children from another process does not return. Debian 13's Wine 10.0 walks the trees and passes focus
# events on between processes, so the walk runs under it: in a Debian 13 root of its own
# (debootstrap, about 1.5 GB, made once in CACHE/trixie-wine). Wine 10's
# UiaRaiseNotificationEvent (8.0 has none) writes its
# arguments to the debug output instead of passing them on; the walk reads them from there.
#
# Usage: windows-screen-reader.sh PROGRAM_FOLDER LISTENER_EXE BLOCKS_JSON CACHE OUTPUT_FOLDER
set -euo pipefail
if [ $# -ne 5 ]; then
    echo "usage: $0 PROGRAM_FOLDER LISTENER_EXE BLOCKS_JSON CACHE OUTPUT_FOLDER" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
repo=$PWD
program=$(realpath "$1") listener=$(realpath "$2") blocks=$(realpath "$3")
cache=$(realpath -m "$4") out=$(realpath -m "$5")
root=$cache/trixie-wine
mkdir -p "$out" "$cache"
rm -f "$out/heard.txt" "$out/program.txt" "$out/transcript.txt"

bash scripts/setup.sh debootstrap xvfb xauth xdotool x11-xserver-utils python3

if [ ! -e "$root/.ready" ]; then
    echo "== A Debian 13 root with Wine 10 in $root (once)"
    rm -rf "$root"
    debootstrap --variant=minbase trixie "$root" http://deb.debian.org/debian >"$cache/trixie-wine.log" 2>&1 ||
        { echo "debootstrap failed; see $cache/trixie-wine.log" >&2; exit 1; }
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" apt-get update >>"$cache/trixie-wine.log" 2>&1
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends wine wine64 \
        >>"$cache/trixie-wine.log" 2>&1 || { echo "Wine did not install; see $cache/trixie-wine.log" >&2; exit 1; }
    touch "$root/.ready"
fi

source scripts/lib/xserver.sh
mounted=()
cleanup() {
    if [ -n "${wine_env:-}" ]; then chroot "$root" env "${wine_env[@]}" wineserver -k 2>/dev/null || true; fi
    stop_x_server
    for ((k = ${#mounted[@]} - 1; k >= 0; --k)); do umount "${mounted[k]}" 2>/dev/null || umount -l "${mounted[k]}" || true; done
}
trap cleanup EXIT
bind() {
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2"
    mounted+=("$root$2")
}
start_x_server -screen 0 1280x1024x24
bind /proc /proc
bind /dev /dev
bind /tmp/.X11-unix /tmp/.X11-unix
bind "$program" /mnt/program
bind "$(dirname "$listener")" /mnt/listener
bind "$out" /mnt/out
wine_env=(DISPLAY="$DISPLAY" HOME=/root WINEPREFIX=/root/prefix WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=")
inside() { chroot "$root" env "${wine_env[@]}" "$@"; }
if [ ! -f "$root/root/prefix/system.reg" ]; then
    echo "== Making the Wine prefix (once)"
    inside WINEDEBUG=-all wineboot --init >/dev/null 2>&1
    inside wineserver -w
fi
echo "== $(inside wine --version)"

# The Cyrillic letters the walk types, each on a key of its own before Wine reads the keymap.
python3 tests/uia/walk.py --keymap "$blocks"

inside WINEDEBUG=-all wine "/mnt/listener/$(basename "$listener")" 'Z:\mnt\out\heard.txt' 1800 \
    >"$out/listener.log" 2>&1 &
for _ in $(seq 300); do grep -q "^[0-9]*	ready" "$out/heard.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "	ready" "$out/heard.txt" || { echo "The UI Automation client did not start; see $out/listener.log" >&2; exit 1; }
inside WINEDEBUG=-all,+timestamp,fixme+uiautomation sh -c 'cd /mnt/program && exec wine spelling-trainer.exe' \
    >"$out/program.txt" 2>&1 &

echo "== The walk"
status=0
python3 tests/uia/walk.py "$out/heard.txt" "$out/program.txt" "$blocks" "$out/transcript.txt" || status=$?
echo "Transcript: $out/transcript.txt"
grep "	listen	\|	library	" "$out/heard.txt" | cut -f2- | sed 's/^/  client: /'
exit $status
