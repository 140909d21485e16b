#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Smoke test of the browser build: serves the site on 127.0.0.1 and drives Debian's chromium,
# headless, through puppeteer-core (pinned in scripts/web-smoke/package-lock.json): the main
# page, About and back, START, Module 1, the easy level of block 1 (a wrong and a right
# choice, the verdict colours read from screenshots, a word played through Web Audio), the
# hard level (the keyboard hint for a Cyrillic letter, a wrong and a right word, typed as
# real key events); then the same from the service worker's cache with the server stopped
# and the network cut off; then as a tablet in portrait, with taps only. Screenshots go to
# the output folder; look at them.
#
# Usage: web-smoke.sh SITE_FOLDER OUTPUT_FOLDER [NPM_FOLDER]
set -euo pipefail
if (($# < 2)); then
    echo "usage: $0 SITE_FOLDER OUTPUT_FOLDER [NPM_FOLDER]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1") out=$(realpath -m "$2")
npm_folder=$(realpath -m "${3:-$(dirname "$out")/npm}")
[ -f "$site/index.html" ] || { echo "No site in $site" >&2; exit 1; }

# puppeteer-core as the lock file pins it, outside the repository.
mkdir -p "$npm_folder" "$out"
if ! cmp -s "$here/web-smoke/package-lock.json" "$npm_folder/package-lock.json" || [ ! -d "$npm_folder/node_modules/puppeteer-core" ]; then
    cp "$here/web-smoke/package.json" "$here/web-smoke/package-lock.json" "$npm_folder/"
    (cd "$npm_folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
rm -f "$out"/*.png
TRAINER_NPM_FOLDER=$npm_folder node "$here/web-smoke/smoke.cjs" "$site" "$out"
