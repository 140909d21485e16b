#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up benchmark of the browser build, after scripts/web.sh: the time from navigation
# to the first drawn frame, cold and from the service worker's cache, of the trainer and of
# a Qt window with one caption (the floor) built with the same Qt, link options, page and loader
# (packaging/web/bare_window.cpp), in headless chromium on 127.0.0.1; and the ratio. A
# measurement, not a test: it passes whatever the numbers.
# Usage: bash scripts/web-bench.sh [RUNS]   (9 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web
runs=${1:-9}
[ -f "$out/site/index.html" ] || { echo "Make the site first: bash scripts/web.sh" >&2; exit 1; }
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

nice -n 19 cmake --build --preset web --parallel 2 --target web_bare_window
bare=$out/bench/bare-site
rm -rf "$bare"
mkdir -p "$bare"
program=$out/program/packaging/web
cp "$program/bare/web_bare_window.js" "$program/bare/web_bare_window.wasm" "$program/bare/index.html" "$bare/"
cp -r "$out/site/manifest.webmanifest" "$out/site/favicon.ico" "$out/site/icons" "$bare/"
cmake -DTRAINER_SITE="$PWD/$bare" -DTRAINER_SERVICE_WORKER="$PWD/packaging/web/sw.js.in" -P packaging/web/finish_site.cmake
echo "The floor, a Qt window with one caption:"
bash scripts/web-size.sh "$bare" | tail -1
echo "Trainer:"
bash scripts/web-size.sh "$out/site" | tail -1
TRAINER_NPM_FOLDER=$PWD/$out/npm node scripts/web-smoke/bench.cjs "$out/site" "$bare" "$runs"
