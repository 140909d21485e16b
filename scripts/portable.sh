#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the portable Linux folder on Debian 12: the trainer for any x86-64 distribution with
# glibc 2.31 or newer and an X11 or Wayland desktop, with no Qt installed there.
#   build-portable/SpellingTrainer-<version>-linux-x64/         the folder
#   build-portable/SpellingTrainer-<version>-linux-x64.tar.gz   the folder packed
# The program is compiled by Debian 12's clang against a Debian 11 root (glibc 2.31, GCC 10's
# C++ library; scripts/lib/bullseye-root.sh), with a Qt built once in that root from Debian
# 12's own source packages (scripts/portable-qt.sh), both kept in a cache folder outside the
# repository, TRAINER_PORTABLE_CACHE or /work/cache-portable. The folder carries that Qt and
# the few libraries of the root that a desktop may lack (scripts/lib/portable-folder.sh);
# glibc, the C++ library, X11, Wayland, OpenGL, fontconfig, FreeType, D-Bus and PulseAudio
# are the system's.
# Then checks the folder in brand-new Debian 11 and Debian 13 roots (scripts/portable-test.sh);
# TRAINER_PORTABLE_TEST=0 leaves that out.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${TRAINER_PORTABLE_CACHE:-/work/cache-portable}
out=build-portable
start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }

echo "== Debian packages"
bash scripts/setup.sh debootstrap clang cmake ninja-build pkg-config patchelf python3 python3-fonttools \
    pandoc flite qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-comfortaa fonts-paratype \
    fonts-crosextra-carlito fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick pulseaudio pulseaudio-utils
mkdir -p "$cache" "$out"

echo "== Qt for the portable build"
qt=$(nice -n 19 bash scripts/portable-qt.sh "$cache" | tail -1)
echo "Qt in $qt ($(elapsed))"
source scripts/lib/debian-source.sh
TRAINER_QRCODEGEN_SOURCE=$(qrcodegen_source "$cache")
TRAINER_FLITE_SOURCE=$(flite_source "$cache")
TRAINER_PORTABLE_ROOT=$cache/bullseye-root
TRAINER_PORTABLE_QT=$qt
export TRAINER_QRCODEGEN_SOURCE TRAINER_FLITE_SOURCE TRAINER_PORTABLE_ROOT TRAINER_PORTABLE_QT

echo "== Build-time tools for this machine"
cmake --preset portable-host >/dev/null
nice -n 10 cmake --build --preset portable-host --parallel "$(nproc)"

echo "== The trainer against the Debian 11 root"
cmake --preset portable >/dev/null
nice -n 10 cmake --build --preset portable --parallel "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/program/CMakeCache.txt")
name=SpellingTrainer-$version-linux-x64
folder=$out/$name
rm -rf "$folder" "$out/$name.tar.gz"
cmake --install "$out/program" --prefix "$folder" --strip >/dev/null
bash scripts/lib/portable-folder.sh "$folder" "$qt" "$TRAINER_PORTABLE_ROOT"
tar -C "$out" -czf "$out/$name.tar.gz" "$name"
echo "== Made in $(elapsed)"
du -sh "$folder"
ls -l "$out/$name.tar.gz"

if [ "${TRAINER_PORTABLE_TEST:-1}" != 0 ]; then
    bash scripts/portable-test.sh "$out/$name.tar.gz" "$cache" "$out/test"
fi
echo
echo "Portable folder: $PWD/$folder   (start: $folder/spelling-trainer)"
echo "Packed:          $PWD/$out/$name.tar.gz"
echo "Done in $(elapsed)"
