#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of the trainer against the toolkit's own floor, on this machine; prints
# figures and ratios, asserts nothing.
#  1. In-process start-up to the first painted frame: a bare window, a window with one line
#     of text, the trainer, and the trainer with its idle work done; run in alternation.
#  2. Whole process to the first window mapped on an X server (Xvfb, no window manager):
#     the trainer against a bare window and the window with one line of text, in alternation.
#  3. Every step of the road (hand-overs, checks, next questions, all 45 lists, the answer
#     box at its bound).
#  4. A dictation's word, from the click that shows its question until it is heard: every
#     block's recordings and a list the program's own voice says, played through a PulseAudio
#     server of its own whose output goes to a null sink and is recorded.
# Usage: bash scripts/benchmark.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
bash scripts/setup.sh xvfb xauth libxcb1-dev pulseaudio pulseaudio-utils >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target startup_benchmark steps_benchmark mapwait spelling-trainer \
    dictation_benchmark >/dev/null
bench=build-release/tools/benchmark
source scripts/lib/xserver.sh
results=$(mktemp -d)
trap 'stop_x_server; rm -rf "$results"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

echo "== In-process start-up to the first painted frame (median of $runs, offscreen)"
declare -A ms kib anon file
for mode in bare text trainer trainer-idle; do : >"$results/$mode"; done
for _ in $(seq "$runs"); do
    for mode in bare text trainer trainer-idle; do
        QT_QPA_PLATFORM=offscreen "$bench/startup_benchmark" "$mode" 2>/dev/null >>"$results/$mode"
    done
done
for mode in bare text trainer trainer-idle; do
    ms[$mode]=$(awk '{print $2}' "$results/$mode" | median)
    kib[$mode]=$(awk '{print $6}' "$results/$mode" | median)
    anon[$mode]=$(awk '{print $11}' "$results/$mode" | median)
    file[$mode]=$(awk '{print $13}' "$results/$mode" | median)
done
printf '%-13s %9s %12s %14s %14s\n' mode "ms" "peak KiB" "private KiB" "file KiB"
for mode in bare text trainer trainer-idle; do
    printf '%-13s %9s %12s %14s %14s\n' "$mode" "${ms[$mode]}" "${kib[$mode]}" "${anon[$mode]}" "${file[$mode]}"
done
awk -v t="${ms[trainer]}" -v x="${ms[text]}" 'BEGIN {printf "trainer / text window, first frame: %.2f (goal <= 1.5)\n", t / x}'
awk -v t="${kib[trainer]}" -v b="${kib[bare]}" 'BEGIN {printf "trainer / bare window, peak memory at the first frame: %.2f (goal <= 1.3)\n", t / b}'
awk -v t="${kib[trainer-idle]}" -v b="${kib[bare]}" 'BEGIN {printf "trainer / bare window, peak memory once the idle work is done: %.2f\n", t / b}'

echo "== Whole process to the first window mapped on an X server (median of $runs, Xvfb)"
# -noreset, or the server resets when the last program closes and the next one finds no
# server.
start_x_server -noreset -screen 0 1280x1024x24
for which in bare text trainer; do : >"$results/map-$which"; done
for _ in $(seq "$runs"); do
    "$bench/mapwait" "$bench/startup_benchmark" bare-run 2>/dev/null >>"$results/map-bare"
    "$bench/mapwait" "$bench/startup_benchmark" text-run 2>/dev/null >>"$results/map-text"
    "$bench/mapwait" build-release/src/spelling-trainer 2>/dev/null >>"$results/map-trainer"
done
bare=$(median <"$results/map-bare"); text=$(median <"$results/map-text"); trainer=$(median <"$results/map-trainer")
echo "bare window $bare ms, text window $text ms, trainer $trainer ms"
awk -v t="$text" -v b="$bare" 'BEGIN {printf "text window / bare window, mapped: %.2f (the floor of any window with text)\n", t / b}'
awk -v t="$trainer" -v b="$bare" 'BEGIN {printf "trainer / bare window, mapped: %.2f (goal <= 1.3)\n", t / b}'
awk -v t="$trainer" -v x="$text" 'BEGIN {printf "trainer / text window, mapped: %.2f\n", t / x}'

echo "== Every step (ms)"
QT_QPA_PLATFORM=offscreen "$bench/steps_benchmark" 5 2>/dev/null

echo "== A dictation's word, from the click to the sound (ms)"
sound_home=$(mktemp -d)
export XDG_RUNTIME_DIR=$sound_home PULSE_RUNTIME_PATH=$sound_home/pulse
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=speakers" \
    --load="module-native-protocol-unix" 2>/dev/null
QT_QPA_PLATFORM=offscreen build-release/benchmark/dictation_benchmark 3 2>/dev/null
pulseaudio --kill 2>/dev/null || true
rm -rf "$sound_home"
