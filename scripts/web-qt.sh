#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt for WebAssembly once, from Debian's own source package of qtbase, into a cache
# folder outside the repository; scripts/web.sh calls it. A second run finds the finished
# Qt and returns at once.
#
# The source package comes through an apt configuration of its own (as for the Windows Qt),
# so the system's apt stays as it is. The compiler is Debian's emscripten, named through its
# CMake platform file (Qt's wasm mkspec would insist on an emsdk folder). The build is static,
# release, optimised for size, single-threaded and libraries only, without the features the
# trainer never touches; OpenGL stays on, since Qt's wasm compositor draws through WebGL.
# The patches beside this script (scripts/web-qt/*.patch) are applied to a copy of the
# source. Qt's host tools (moc, rcc, uic) are Debian's own (QT_HOST_PATH=/usr).
#
# The Qt is kept under a name made from its options and patches, so that a change to either
# builds a new one beside the old.
#
# Usage: bash scripts/web-qt.sh CACHE_FOLDER   (prints the Qt prefix on its last line)
# Runs at the lowest priority on every core: about 50 minutes of two cores, most of it
# configure checks and the build.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=$(realpath -m "${1:?usage: web-qt.sh CACHE_FOLDER}")
# Debian's emcc runs its JavaScript parts with node; a node that is not Debian's needs
# Debian's node modules named.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Threads would need cross-origin isolation headers from every server that hosts the site.
# zlib, libpng, PCRE2, HarfBuzz and FreeType are Qt's own copies: the browser has none of the
# system's. The rest that is off is never used by the trainer: modules, widgets and dialogs
# it has no form with, style sheets, graphics views and effects, gestures, calendars other
# than the Gregorian, the MIME database, document formats other than plain text and HTML.
options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_style_stylesheet=OFF -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
    -DFEATURE_gestures=OFF -DFEATURE_effects=OFF -DFEATURE_whatsthis=OFF -DFEATURE_statustip=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_movie=OFF -DFEATURE_picture=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_columnview=OFF
    -DFEATURE_undoview=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_splashscreen=OFF
    -DFEATURE_commandlinkbutton=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_mimetype_database=OFF
    -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_hijricalendar=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
)
patches=(scripts/web-qt/*.patch)
# The name: a digest of the options and the patches' text.
digest=$( (printf '%s\n' "${options[@]}"; cat "${patches[@]}") | sha256sum | cut -c1-12)
prefix=$cache/qt6-wasm-$digest
build=$cache/qt6-wasm-$digest-build
stamp=$prefix/.built-from

if [ -f "$stamp" ] && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "Qt for WebAssembly: $(cat "$stamp") in $prefix (cached)" >&2
    echo "$prefix"
    exit 0
fi

# The source package, through an apt of its own, then a patched copy of it.
source scripts/lib/debian-source.sh
pristine=$(qtbase_source "$cache")
version=$(basename "$pristine")
source_dir=$cache/src-patched-$digest/$version
if [ ! -f "$source_dir/.patched" ]; then
    rm -rf "$cache/src-patched-$digest"
    mkdir -p "$cache/src-patched-$digest"
    cp -a "$pristine" "$source_dir"
    for patch in "${patches[@]}"; do
        patch -d "$source_dir" -p1 --forward --quiet <"$patch"
    done
    touch "$source_dir/.patched"
fi

echo "== Building $version for WebAssembly (static, release, for size) into $prefix" >&2
start=$(date +%s)
nice -n 19 cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
    "${options[@]}" >&2
configured=$(date +%s)
echo "Configured in $((configured - start)) s" >&2
nice -n 19 cmake --build "$build" --parallel "$(nproc)" >&2
cmake --install "$build" >&2
printf '%s %s\n' "$version" "$digest" >"$stamp"
echo "Qt for WebAssembly built in $(($(date +%s) - start)) s (configure $((configured - start)) s); installed $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
