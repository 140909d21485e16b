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
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer, and test"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
# The sanitizers' options (leaks, the suppressions in tests/lsan.supp) are in the test preset.
ctest --preset sanitize --parallel "$jobs"
