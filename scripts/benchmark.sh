#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the trainer against a bare Qt window (and one showing a line of text), median
# of many runs each, measured inside the process from main() to the first painted frame.
# Usage: bash scripts/benchmark.sh [runs]   (after a build in build/; offscreen by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target startup_benchmark >/dev/null
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
for mode in bare text trainer; do
    times=$(for _ in $(seq "$runs"); do build-release/tools/benchmark/startup_benchmark "$mode" 2>/dev/null; done)
    echo "$mode: median $(echo "$times" | awk '{print $2}' | median) ms over $runs runs; $(echo "$times" | tail -1 | cut -d, -f2)"
done
