#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs every test; then builds
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs="$(nproc)"

echo "== Code style (.clang-format)"
find src tests tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror

echo "== Build with warnings as errors, and test"
cmake --preset test >/dev/null
cmake --build build-test --parallel "$jobs"
(cd build-test && ctest --output-on-failure --parallel "$jobs")

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer, and test"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize --parallel "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-sanitize && ctest --output-on-failure --parallel "$jobs")
