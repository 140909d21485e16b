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
# release, single-threaded and libraries only; OpenGL stays on, since Qt's wasm compositor
# draws through WebGL. Qt's host tools (moc, rcc, uic) are Debian's own (QT_HOST_PATH=/usr).
#
# Usage: bash scripts/web-qt.sh CACHE_FOLDER   (prints the Qt prefix on its last line)
# Runs at the lowest priority on two jobs: about 50 minutes of two cores, most of it
# configure checks and the build.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=$(realpath -m "${1:?usage: web-qt.sh CACHE_FOLDER}")
prefix=$cache/qt6-wasm
stamp=$prefix/.built-from
# Debian's emcc runs its JavaScript parts with node; a node that is not Debian's needs
# Debian's node modules named.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ -f "$stamp" ] && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "Qt for WebAssembly: $(cat "$stamp") in $prefix (cached)" >&2
    echo "$prefix"
    exit 0
fi

# The source package, through an apt of its own.
source scripts/lib/debian-source.sh
source_dir=$(qtbase_source "$cache")
version=$(basename "$source_dir")

echo "== Building $version for WebAssembly (static, release), about 50 minutes" >&2
build=$cache/qt6-wasm-build
start=$(date +%s)
# Threads would need cross-origin isolation headers from every server that hosts the site;
# the rest that is switched off is not used by the trainer. zlib, libpng, PCRE2, HarfBuzz
# and FreeType are Qt's own copies: the browser has none of the system's.
nice -n 19 cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_thread=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF >&2
configured=$(date +%s)
echo "Configured in $((configured - start)) s" >&2
nice -n 19 cmake --build "$build" --parallel 2 >&2
cmake --install "$build" >&2
echo "$version" >"$stamp"
echo "Qt for WebAssembly built in $(($(date +%s) - start)) s (configure $((configured - start)) s); installed $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
