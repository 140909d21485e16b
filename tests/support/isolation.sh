#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Qt Test program's functions in reverse order in one process, then each function
# alone in a process of its own: every test must pass whatever ran before it.
# Usage: isolation.sh TEST_PROGRAM
set -euo pipefail
program="$1"
mapfile -t functions < <("$program" -functions 2>/dev/null | sed -n 's/()$//p')
((${#functions[@]})) || { echo "no test functions listed by $program" >&2; exit 1; }
if ((${#functions[@]} == 1)); then
    echo "one test function: its own run is the isolated one"
    exit 0
fi

reversed=()
for ((k = ${#functions[@]} - 1; k >= 0; --k)); do reversed+=("${functions[k]}"); done
echo "== ${#functions[@]} functions in reverse order"
"$program" -silent "${reversed[@]}"

echo "== each function alone"
failed=()
for f in "${functions[@]}"; do
    "$program" -silent "$f" >/dev/null 2>&1 || failed+=("$f")
done
if ((${#failed[@]})); then
    echo "failed when run alone: ${failed[*]}" >&2
    exit 1
fi
echo "all ${#functions[@]} passed alone"
