#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the trainer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset start >/dev/null
cmake --build --preset start --parallel "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The trainer is built, but starting it needs a graphical session (no DISPLAY is set): run this command from a desktop, or under a virtual one with 'xvfb-run bash scripts/start.sh'." >&2
    exit 1
fi
exec build/src/spelling-trainer
