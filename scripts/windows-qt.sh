#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt for 64-bit Windows once, from Debian's own source package of qtbase, into a cache
# folder outside the repository; scripts/windows.sh calls it. A second run finds the finished
# Qt and returns at once.
#
# Debian 12 ships no Qt for MinGW, so this fetches the qt6-base source package with apt, using
# an apt configuration of its own (sources list with a deb-src line, lists and cache folders
# inside the cache folder); the system's apt stays as it is. The build is static, release and
# libraries only: Core, Gui, Widgets, Test and the Windows and offscreen platform plugins.
# Qt's host tools (moc, rcc, uic) are Debian's own (QT_HOST_PATH=/usr), the same version.
#
# Usage: bash scripts/windows-qt.sh CACHE_FOLDER   (prints the Qt prefix on its last line)
# Runs the build at the lowest priority on two jobs: it takes about half an hour of two
# cores.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=$(realpath -m "${1:?usage: windows-qt.sh CACHE_FOLDER}")
prefix=$cache/qt6-mingw
stamp=$prefix/.built-from

if [ -f "$stamp" ] && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "Qt for Windows: $(cat "$stamp") in $prefix (cached)" >&2
    echo "$prefix"
    exit 0
fi

# The source package, through an apt of its own.
source scripts/lib/debian-source.sh
source_dir=$(qtbase_source "$cache")
version=$(basename "$source_dir")

# Qt 6.4.2 keeps its "dynamicgl" feature on when OpenGL is switched off, and the Windows
# platform plugin then asks OpenGL whether it is a software one in one place that only that
# feature guards; guard it by OpenGL too, as the rest of the plugin is (an edit of the
# unpacked source that the build needs, made once).
sed -i '/^static inline bool isSoftwareGl()$/,/^}$/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$source_dir/src/plugins/platforms/windows/qwindowswindow.cpp"

echo "== Building $version for Windows (static, release), about half an hour" >&2
build=$cache/qt6-mingw-build
start=$(date +%s)
# The tablet support needs the wintab header, which Debian's source lacks; the rest that
# is switched off is not used by the trainer. FreeType (Qt's own copy) stays: the offscreen
# platform plugin, on which the tests run under Wine, draws text with it.
nice -n 19 cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/packaging/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF >&2
nice -n 19 cmake --build "$build" --parallel 2 >&2
cmake --install "$build" >&2
echo "$version" >"$stamp"
echo "Qt for Windows built in $(($(date +%s) - start)) s; installed $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
