#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs walk.py against the real program on a desktop of its own: a virtual X display of
# 1024 x 600 (a small netbook screen) unless told another size, openbox as the window
# manager, a D-Bus session with the AT-SPI bus. Everything lives in a temporary folder and is
# ended by its own process id, so that several runs and other tests can go on side by side.
# Should the X server not answer or openbox not come up, the desktop is built once more on a
# new X server (at most three tries); the walk itself is never repeated.
# Usage: session.sh PROGRAM BLOCKS_JSON [WIDTH HEIGHT]   (BLOCKS_JSON: the build's blocks.json)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
desktop_not_up=75 # the exit status that asks for the desktop to be built once more
if [ "${1:-}" = "--inside" ]; then
    # Inside the D-Bus session: the AT-SPI bus, then the window manager, then the walk.
    shift
    program="$1" blocks="$2" tmp="$3" width="$4" height="$5"
    # The X server must answer a client before anything else is started on it.
    for ((n = 0; ; ++n)); do
        xprop -root >/dev/null 2>"$tmp/xprop.log" && break
        if ((n == 100)); then
            echo "the X server on $DISPLAY does not answer" >&2
            cat "$tmp/xprop.log" "$tmp/xvfb.log" >&2
            exit "$desktop_not_up"
        fi
        sleep 0.1
    done
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/at-spi.log" 2>&1 &
    bus=$!
    openbox --startup "touch $tmp/wm-ready" >"$tmp/openbox.log" 2>&1 &
    wm=$!
    trap 'kill "$wm" "$bus" 2>/dev/null || true' EXIT
    for ((n = 0; n < 600; ++n)); do
        [ -e "$tmp/wm-ready" ] && break
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.05
    done
    [ -e "$tmp/wm-ready" ] || {
        echo "openbox did not start on $DISPLAY" >&2
        cat "$tmp/openbox.log" "$tmp/xvfb.log" >&2
        ls -la /tmp/.X11-unix/ >&2
        exit "$desktop_not_up"
    }
    status=0
    /usr/bin/python3 "$here/walk.py" "$program" "$blocks" "$width" "$height" || status=$?
    exit "$status"
fi

program="$(realpath "$1")"
blocks="$(realpath "$2")"
width="${3:-1024}"
height="${4:-600}"
for tool in Xvfb openbox xdotool xprop dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 1; }

tmp="$(mktemp -d)"
source "$here/../../scripts/lib/xserver.sh"
cleanup() {
    stop_x_server
    rm -rf "$tmp"
}
trap cleanup EXIT
export X_SERVER_LOG="$tmp/xvfb.log"

# A home of its own, so that no user setting of the machine takes part.
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/home/.config" \
    XDG_DATA_HOME="$tmp/home/.local/share" XDG_CACHE_HOME="$tmp/home/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XAUTHORITY

for try in 1 2 3; do
    rm -f "$tmp/wm-ready"
    status=0
    if start_x_server -screen 0 "${width}x${height}x24"; then
        dbus-run-session -- bash "$0" --inside "$program" "$blocks" "$tmp" "$width" "$height" || status=$?
    else
        status=$desktop_not_up
    fi
    stop_x_server
    [ "$status" -eq "$desktop_not_up" ] || exit "$status"
    echo "the desktop did not come up (try $try of 3)" >&2
done
exit 1
