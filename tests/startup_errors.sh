#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starting the program where no window can be opened ends it with exit code 1 and one
# sentence on the error output: with no display set, and with a display that cannot be
# reached. Usage: startup_errors.sh PROGRAM
set -uo pipefail
program="$1"
status=0

expect_one_sentence() {  # description, then the environment to run under
    local what="$1"; shift
    local err rc
    err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)"
    rc=$?
    local lines
    lines="$(printf '%s\n' "$err" | grep -c .)"
    if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ]; then
        echo "FAIL $what: exit code $rc, $lines lines on the error output:" >&2
        printf '%s\n' "$err" >&2
        status=1
    else
        echo "PASS $what: exit code 1, \"$err\""
    fi
}

expect_one_sentence "no display set"
# A display number with no server behind it.
free=77
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
expect_one_sentence "display :$free cannot be reached" DISPLAY=":$free"
exit $status
