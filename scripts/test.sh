#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs every test; then builds
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more;
# then builds everything with clang and fuzzes the readers of a teacher's list (tests/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs="$(nproc)"

echo "== Code style (.clang-format)"
find src tests tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

echo "== Build with warnings as errors, and test"
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer, and test"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
# The sanitizers' options (leaks, the suppressions in tests/lsan.supp) are in the test preset.
ctest --preset sanitize --parallel "$jobs"

echo "== Build everything with clang, warnings as errors; replay and fuzz the list readers"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
ctest --preset fuzz --parallel "$jobs"
# What each fuzzer did: executions, coverage and features, inputs kept, failures.
for log in build-fuzz/tests/fuzz/*/fuzz.log; do
    echo "$(basename "$(dirname "$log")"): $(grep -E "^#[0-9]+: cov:" "$log" | tail -n 1)"
done
