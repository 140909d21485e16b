#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Smoke test of the browser build in three engines: serves the site on 127.0.0.1 and walks it
# in Debian's chromium and firefox-esr, headless, through puppeteer-core (pinned in
# scripts/web-smoke/package-lock.json), and in WebKitGTK's MiniBrowser through WebKitWebDriver
# (webkit2gtk-driver): the main page, About and back, START, Module 1, the easy level of
# block 1 (a wrong and a right choice, the verdict colours read from screenshots, a word
# played through Web Audio), the hard level (the keyboard hint for a Cyrillic letter, a wrong
# and a right word, typed as real key events), a teacher's list from a link, its «Ссылка» (the
# QR code of its view read from a screenshot with zbarimg) and its worksheet «Листок для
# печати» (the PDF caught as the page hands it to the browser and read back with
# poppler-utils; in chromium also the real download), lists from files and Module 1's first
# block; then the same from the service worker's cache with the server stopped; in chromium
# also as a tablet in portrait, with taps only. Then an update of the site while the old one
# is kept offline: a second version served from the same address, whole and with its download
# cut half-way (chromium and firefox). In chromium, what a screen reader reads at each step of
# an easy and a hard run, from its accessibility tree (screen-reader.txt). Firefox and WebKit
# get a virtual X display (firefox's WebGL needs its GL). Lines start with the engine;
# screenshots, worksheets and their pages as PNG go to OUTPUT_FOLDER/ENGINE/; look at them.
#
# Usage: web-smoke.sh SITE_FOLDER OUTPUT_FOLDER [NPM_FOLDER]
# TRAINER_SMOKE_ENGINES picks engines (default "chromium firefox webkit").
set -euo pipefail
if (($# < 2)); then
    echo "usage: $0 SITE_FOLDER OUTPUT_FOLDER [NPM_FOLDER]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1") out=$(realpath -m "$2")
npm_folder=$(realpath -m "${3:-$(dirname "$out")/npm}")
[ -f "$site/index.html" ] || { echo "No site in $site" >&2; exit 1; }
cd "$here/.."

# puppeteer-core as the lock file pins it, outside the repository.
mkdir -p "$npm_folder" "$out"
if ! cmp -s "$here/web-smoke/package-lock.json" "$npm_folder/package-lock.json" || [ ! -d "$npm_folder/node_modules/puppeteer-core" ]; then
    cp "$here/web-smoke/package.json" "$here/web-smoke/package-lock.json" "$npm_folder/"
    (cd "$npm_folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
engines=${TRAINER_SMOKE_ENGINES:-chromium firefox webkit}
if [[ " $engines " =~ \ (firefox|webkit)\  ]]; then
    source scripts/lib/xserver.sh
    start_x_server -screen 0 1280x1024x24
    trap stop_x_server EXIT
fi
failed=()
for engine in $engines; do
    rm -rf "${out:?}/$engine"
    TRAINER_NPM_FOLDER=$npm_folder node "$here/web-smoke/smoke.cjs" "$engine" "$site" "$out/$engine" || failed+=("$engine")
done
# An update of the site over the offline copy, whole and cut half-way, where puppeteer drives
# the engine (WebDriver classic cannot see the browser's caches from outside a page of the
# site it has just left, and stopping its server mid-visit is what the puppeteer engines do).
for engine in $engines; do
    [[ $engine == webkit ]] && continue
    TRAINER_NPM_FOLDER=$npm_folder node "$here/web-smoke/update.cjs" "$engine" "$site" \
        "$here/../packaging/web/sw.js.in" "$out/$engine" || failed+=("$engine (update)")
done
# What a screen reader reads, from chromium's accessibility tree.
if [[ " $engines " == *" chromium "* ]]; then
    TRAINER_NPM_FOLDER=$npm_folder node "$here/web-smoke/screenreader.cjs" "$site" "$out/chromium" || failed+=("chromium (screen reader)")
fi
if ((${#failed[@]})); then
    echo "Smoke test failed in: ${failed[*]}"
    exit 1
fi
echo "Smoke test passed in: $engines"
