#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of the trainer against the toolkit's own floor, on this machine; prints
# figures and ratios, asserts nothing.
#  1. In-process start-up to the first painted frame: a bare window, a window with one line
#     of text, the trainer, and the trainer with its idle work done; run in alternation.
#  2. Whole process to the first window mapped on an X server (Xvfb, no window manager):
#     the trainer against a bare window, in alternation.
#  3. Every step of the road (hand-overs, checks, next questions, all 45 lists, the answer
#     box at its bound).
# Usage: bash scripts/benchmark.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
bash scripts/setup.sh xvfb xauth libxcb1-dev >/dev/null
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target startup_benchmark steps_benchmark mapwait spelling-trainer >/dev/null
bench=build-release/tools/benchmark

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

echo "== In-process start-up to the first painted frame (median of $runs, offscreen)"
declare -A ms kib
for mode in bare text trainer trainer-idle; do : >"/tmp/bench.$mode"; done
for _ in $(seq "$runs"); do
    for mode in bare text trainer trainer-idle; do
        QT_QPA_PLATFORM=offscreen "$bench/startup_benchmark" "$mode" 2>/dev/null >>"/tmp/bench.$mode"
    done
done
for mode in bare text trainer trainer-idle; do
    ms[$mode]=$(awk '{print $2}' "/tmp/bench.$mode" | median)
    kib[$mode]=$(awk '{print $6}' "/tmp/bench.$mode" | median)
done
printf '%-13s %9s %12s\n' mode "ms" "peak KiB"
for mode in bare text trainer trainer-idle; do printf '%-13s %9s %12s\n' "$mode" "${ms[$mode]}" "${kib[$mode]}"; done
awk -v t="${ms[trainer]}" -v x="${ms[text]}" 'BEGIN {printf "trainer / text window, first frame: %.2f (goal <= 1.5)\n", t / x}'
awk -v t="${kib[trainer]}" -v b="${kib[bare]}" 'BEGIN {printf "trainer / bare window, peak memory at the first frame: %.2f (goal <= 1.3)\n", t / b}'
awk -v t="${kib[trainer-idle]}" -v b="${kib[bare]}" 'BEGIN {printf "trainer / bare window, peak memory once the idle work is done: %.2f\n", t / b}'

echo "== Whole process to the first window mapped on an X server (median of $runs, Xvfb)"
Xvfb :91 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
: >/tmp/bench.map-bare; : >/tmp/bench.map-trainer
for _ in $(seq "$runs"); do
    DISPLAY=:91 "$bench/mapwait" "$bench/startup_benchmark" bare-run 2>/dev/null >>/tmp/bench.map-bare
    DISPLAY=:91 "$bench/mapwait" build-release/src/spelling-trainer 2>/dev/null >>/tmp/bench.map-trainer
done
bare=$(median </tmp/bench.map-bare); trainer=$(median </tmp/bench.map-trainer)
echo "bare window $bare ms, trainer $trainer ms"
awk -v t="$trainer" -v b="$bare" 'BEGIN {printf "trainer / bare window, mapped: %.2f (goal <= 1.3)\n", t / b}'

echo "== Every step (ms)"
QT_QPA_PLATFORM=offscreen "$bench/steps_benchmark" 5 2>/dev/null
