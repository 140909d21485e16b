#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the trainer for the browser (WebAssembly) on Debian 12 and makes the site:
#   build-web/site/     index.html, spelling-trainer.js and .wasm, the manifest, the service
#                       worker, icons, and .br and .gz copies; serve the folder as it is
#   build-web/smoke/    the smoke test's screenshots
# Installs what is missing from Debian (emscripten, binaryen, lame and pngquant for the
# recordings and pictures, the three browser engines: chromium, firefox-esr and WebKitGTK's
# driver, ...) and, for the smoke test, puppeteer-core from npm as
# scripts/web-smoke/package-lock.json pins it.
# Qt for WebAssembly is built once from Debian's source package into a cache folder outside
# the repository (scripts/web-qt.sh; about 50 minutes of two cores), TRAINER_WEB_CACHE or
# /work/cache-web; later runs reuse it. Then the build-time tools for this machine, the
# trainer for the browser (warnings are errors), the site, its sizes, and the smoke test in
# the three engines, with an update of the site (scripts/web-smoke.sh; TRAINER_WEB_SMOKE=0
# skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${TRAINER_WEB_CACHE:-/work/cache-web}
out=build-web
start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }
# Debian's emcc runs parts of itself with node; a node that is not Debian's needs Debian's
# node modules named.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

echo "== Debian packages"
extra=()
command -v npm >/dev/null || extra+=(npm)
# poppler-utils and zbar-tools: the smoke test reads the worksheet's PDF back (its text, its
# fonts, the QR code on its first page rendered) and the QR code of «Ссылка»'s view.
bash scripts/setup.sh emscripten binaryen chromium firefox-esr webkit2gtk-driver brotli python3-fonttools ninja-build dpkg-dev gzip lame \
    pngquant wabt poppler-utils zbar-tools "${extra[@]}"
mkdir -p "$cache" "$out"

echo "== Qt for WebAssembly"
qt=$(nice -n 19 bash scripts/web-qt.sh "$cache" | tail -1)
echo "Qt for WebAssembly in $qt ($(elapsed))"
# The sources of the QR code library and of flite, from Debian's source package, compiled with the trainer.
source scripts/lib/debian-source.sh
TRAINER_QRCODEGEN_SOURCE=$(qrcodegen_source "$cache")
TRAINER_FLITE_SOURCE=$(flite_source "$cache")
export TRAINER_QRCODEGEN_SOURCE TRAINER_FLITE_SOURCE

echo "== Build-time tools for this machine"
cmake --preset web-host >/dev/null
nice -n 19 cmake --build --preset web-host --parallel 2

echo "== The trainer for the browser"
TRAINER_WEB_QT=$qt cmake --preset web >/dev/null
nice -n 19 cmake --build --preset web --parallel 2

echo "== The site"
rm -rf "$out/site"
cmake --install "$out/program" --prefix "$repo/$out/site" >/dev/null
# What the first visit downloads: every file of the site, as a server that sends the .br
# copies sends it (the PNG icons as they are).
bash scripts/web-size.sh "$out/site"
echo "Site made in $(elapsed)"

if [ "${TRAINER_WEB_SMOKE:-1}" != 0 ]; then
    bash scripts/web-smoke.sh "$out/site" "$out/smoke" "$out/npm"
fi
echo
echo "The site: $PWD/$out/site   (try it: cd $out/site && python3 -m http.server --bind 127.0.0.1)"
echo "Done in $(elapsed)"
