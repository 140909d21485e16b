#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of a teacher's list for as long as asked, several processes a target, and
# adds what the run found that reaches new code to the corpus in the repository.
# usage: bash scripts/fuzz.sh [SECONDS_PER_TARGET (3600)] [PROCESSES_PER_TARGET (2)] [TARGET...]
#   targets: list file link levels (all by default); the targets run one after another.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
processes=${2:-2}
shift $(($# < 2 ? $# : 2))
targets=("$@")
((${#targets[@]})) || targets=(list file link levels)

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    echo "==== $target"
    seeds=(tests/fuzz/corpus/"$target")
    [ "$target" = file ] && seeds+=(tests/data/teacher-files)
    work=build-fuzz/long/$target
    FUZZ_PROCESSES=$processes bash tests/fuzz/fuzz.sh "build-fuzz/tests/fuzz/fuzz_$target" "$seconds" "$work" "${seeds[@]}"
    # The inputs that reach code the corpus does not, added to it (libFuzzer's -merge).
    before=$(find "tests/fuzz/corpus/$target" -type f | wc -l)
    "build-fuzz/tests/fuzz/fuzz_$target" -merge=1 -max_len=8192 "tests/fuzz/corpus/$target" "$work/found" \
        >"$work/merge.log" 2>&1
    after=$(find "tests/fuzz/corpus/$target" -type f | wc -l)
    echo "corpus: $before -> $after inputs; $(grep -E "MERGE-OUTER: .* new files" "$work/merge.log" | sed "s/MERGE-OUTER: //")"
done
echo "New inputs are in tests/fuzz/corpus (git status shows them): look them over and commit them."
