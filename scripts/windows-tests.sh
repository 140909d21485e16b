#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt Test programs of the suite for Windows and runs them under Wine on the offscreen
# platform: a check that the Windows build behaves as the Linux one, not a CI step (under
# Wine a program takes minutes). Needs a run of scripts/windows.sh first (Qt for Windows in
# the cache, the build-time tools in build-windows/host).
# Usage: bash scripts/windows-tests.sh [test name ...]   (default: a few quick ones)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${TRAINER_WINDOWS_CACHE:-/work/cache-win}
out=build-windows
tests=("$@")
((${#tests[@]})) || tests=(test_wordbanks test_fonts test_mainpage test_pictures)

qt=$cache/qt6-mingw
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || [ ! -f "$out/host/TrainerHostTools.cmake" ]; then
    echo "Run bash scripts/windows.sh first: it builds Qt for Windows and the build-time tools." >&2
    exit 1
fi

# The sources of the QR code library and of flite, as scripts/windows.sh fetched them.
source scripts/lib/debian-source.sh
TRAINER_QRCODEGEN_SOURCE=$(qrcodegen_source "$cache")
TRAINER_FLITE_SOURCE=$(flite_source "$cache")
export TRAINER_QRCODEGEN_SOURCE TRAINER_FLITE_SOURCE

# The build-time tools first, as this checkout has them.
nice -n 10 cmake --build --preset windows-host --parallel 2
TRAINER_WINDOWS_QT=$qt cmake --preset windows-tests >/dev/null
nice -n 10 cmake --build --preset windows-tests --parallel 2 --target "${tests[@]}"

export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
export QT_QPA_PLATFORM=offscreen
# Wine wants an X display even for programs on the offscreen platform: one virtual display
# for the runs below.
source scripts/lib/xserver.sh
trap stop_x_server EXIT
start_x_server -screen 0 1280x1024x24
# Qt puts the programs of a Windows build at the top of the build folder.
passed=0 failed=0
for name in "${tests[@]}"; do
    start=$(date +%s)
    status=0
    # A Windows program without a console writes its results to a file, not to Wine's output.
    rm -f "$out/tests/$name.txt"
    (cd "$out/tests" && wine "$name.exe" -o "$name.txt,txt") >"$out/tests/$name.log" 2>&1 || status=$?
    echo "== $name: exit code $status after $(($(date +%s) - start)) s"
    tr -d '\r' <"$out/tests/$name.txt" 2>/dev/null | grep -E "^(FAIL|Totals)" | head -20 || true
    if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "$passed passed, $failed failed"
((failed == 0))
