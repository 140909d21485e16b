#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of the random pupil (tests/test_monkey.cpp) on a Release build: a million
# events by default, in one program run per seed; prints the count and the time.
# Usage: bash scripts/soak.sh [events per seed] [seed ...]
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-1000000}"
shift || true
seeds=("$@")
((${#seeds[@]})) || seeds=(11)

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target test_monkey >/dev/null
for seed in "${seeds[@]}"; do
    start=$(date +%s)
    # A long soak runs past Qt Test's watchdog of five minutes a test function.
    QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1 \
        MONKEY_EVENTS="$events" MONKEY_SEED="$seed" \
        build-release/tests/test_monkey -silent -maxwarnings 0
    echo "seed $seed: $events events, no rule broken, $(( $(date +%s) - start )) s"
done
