#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds, once, the Qt of the portable Linux build: Debian 12's own source packages of qtbase,
# qtshadertools (which qtmultimedia needs to build), qtmultimedia and qtwayland (6.4.2),
# compiled inside a Debian 11 root (glibc 2.31, GCC 10), so that what is built there runs on
# any distribution with glibc 2.31 or newer. The root is made with debootstrap inside the
# cache folder; the build runs in it through chroot, the cache folder mounted at the same
# path inside, so that paths read the same in and out of the root.
# A second run finds the finished Qt and returns at once.
#
# Shared libraries, release; HarfBuzz, PCRE2 and double-conversion are Qt's own copies, so
# that the folder needs none of the system's; ICU, GLib, OpenSSL, SQL and the other parts the
# trainer never uses are left out. X11 (xcb) and Wayland platforms both; sound through
# PulseAudio, which PipeWire serves as well.
#
# Usage: bash scripts/portable-qt.sh CACHE_FOLDER   (prints the Qt prefix on its last line)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=$(realpath -m "${1:?usage: portable-qt.sh CACHE_FOLDER}")
source scripts/lib/bullseye-root.sh

options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_openssl=OFF -DFEATURE_sql=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_libproxy=OFF -DFEATURE_gssapi=OFF
    -DFEATURE_xcb=ON -DFEATURE_xcb_xlib=ON -DFEATURE_xkbcommon=ON -DFEATURE_dbus=ON
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF
)
digest=$( (printf '%s\n' "${options[@]}") | sha256sum | cut -c1-12)
prefix=$cache/qt6-bullseye-$digest
stamp=$prefix/.built-from
if [ -f "$stamp" ]; then
    echo "Qt for the portable build: $(cat "$stamp") in $prefix (cached)" >&2
    echo "$prefix"
    exit 0
fi

source scripts/lib/debian-source.sh
make_bullseye_root "$cache"
enter_bullseye_root "$cache" "$PWD"
trap 'leave_bullseye_root "$cache"' EXIT

built=()
for package in qt6-base qt6-shadertools qt6-multimedia qt6-wayland; do
    source_dir=$(debian_source "$cache" "$package" "$package")
    build=$cache/build-$digest/$package
    if [ ! -f "$build/.installed" ]; then
        echo "== $package in the Debian 11 root" >&2
        rm -rf "$build"
        mkdir -p "$build"
        if [ "$package" = qt6-base ]; then
            in_bullseye_root cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
        else
            in_bullseye_root "$prefix/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja \
                -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >&2
        fi
        in_bullseye_root nice -n 19 cmake --build "$build" --parallel "$(nproc)" >&2
        in_bullseye_root cmake --install "$build" >&2
        touch "$build/.installed"
    fi
    built+=("$(basename "$source_dir")")
done
echo "${built[*]}" >"$stamp"
echo "Qt for the portable build: ${built[*]} in $prefix" >&2
echo "$prefix"
