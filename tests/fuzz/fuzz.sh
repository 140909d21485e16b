#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays a fuzzer's corpus input by input, then fuzzes from it for SECONDS (none for 0). Fails
# on a crash, a broken promise, a sanitizer's report, a leak, an input that takes more than a
# second, or a process that grows past 256 MB, and prints the input that did it.
# usage: fuzz.sh FUZZER SECONDS WORK_DIR SEED_DIR...
# With FUZZ_PROCESSES=N, N processes fuzz at once, each started afresh now and then (libFuzzer's
# -fork), so that the limits stay those of one process however long the run.
set -uo pipefail
fuzzer=$1 seconds=$2 work=$3
shift 3
here="$(cd "$(dirname "$0")" && pwd)"

rm -rf "$work"
mkdir -p "$work/found" "$work/artifacts"
limits=(-timeout=1 -rss_limit_mb=256 -malloc_limit_mb=256 -artifact_prefix="$work/artifacts/")
# ASan keeps freed memory from reuse up to 256 MB by default, which would stand in the limit
# for the readers' own; a smaller quarantine still catches a use after free of any input.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"

# What went wrong, and every input that libFuzzer kept for it, exactly (base64) and readably.
failed() {
    echo "FAILED: $1 (the whole log: $2)"
    grep -E "^Running:" "$2" | tail -n 1
    grep -m 1 -A 40 -E "BROKEN PROMISE|ERROR: |runtime error:" "$2" | cut -c 1-300
    for input in "$work"/artifacts/*; do
        [ -f "$input" ] || continue
        echo "== The input that did it: $input ($(stat -c %s "$input") bytes), as base64:"
        base64 -w 120 "$input" | head -n 600
        echo "== and as characters:"
        od -An -c "$input" | head -n 80
    done
    exit 1
}

mapfile -t inputs < <(find "$@" -type f | sort)
echo "== Replaying ${#inputs[@]} inputs of $*"
"$fuzzer" "${limits[@]}" "${inputs[@]}" >"$work/replay.log" 2>&1 || failed "the replay" "$work/replay.log"
grep -c "^Executed" "$work/replay.log" | sed 's/^/executed: /'

((seconds > 0)) || exit 0
processes=${FUZZ_PROCESSES:-0}
fork=()
((processes > 0)) && fork=(-fork="$processes" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
echo "== Fuzzing for $seconds s${fork:+ in $processes processes}"
"$fuzzer" "${limits[@]}" "${fork[@]}" -max_len=8192 -dict="$here/lists.dict" -max_total_time="$seconds" \
    -print_final_stats=1 "$work/found" "$@" >"$work/fuzz.log" 2>&1 || failed "fuzzing" "$work/fuzz.log"
# In one process its final figures; in several, the last line of their sum.
grep -E "INITED|DONE|stat::number_of_executed_units|stat::peak_rss_mb|stat::new_units_added" "$work/fuzz.log" ||
    grep -E "^#[0-9]+: cov:" "$work/fuzz.log" | tail -n 1
