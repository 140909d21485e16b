#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing the trainer need;
# installs only what is missing, so a second run is quick. Packages named as arguments are
# installed the same way (scripts/package.sh asks for the packaging tools so).
set -euo pipefail

packages=(
    # toolchain and Qt
    cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev
    # Qt's platform interface, through which the accessibility test plays a screen reader
    qt6-base-private-dev
    # Qt's own texts in Russian, built into the program
    qt6-translations-l10n
    # the spoken words: flite says them at build time, Qt Multimedia plays them (through
    # PulseAudio or PipeWire's PulseAudio service, with no further plugins); libflite says a
    # teacher's own words while the program runs
    flite flite1-dev qt6-multimedia-dev
    # QR codes of a list's link (Nayuki's qrcodegen, C++)
    libqrcodegencpp-dev
    # the worksheet test reads the PDF back as a reader does: its text, its fonts, and the QR
    # code on the rendered page
    poppler-utils zbar-tools
    # the house style of the code, checked by the test script
    clang-format
    # the second compiler, which builds everything once more, and the fuzzers of the list
    # readers: libFuzzer and the sanitizers' runtime, llvm-symbolizer for their reports
    clang libclang-rt-14-dev llvm
    # fonts standing in for the Windows fonts the windows name (Latin and Cyrillic)
    fontconfig fonts-crosextra-carlito fonts-liberation2 fonts-paratype fonts-comfortaa
    # the guide for teachers and parents: its Markdown pages turned into HTML, its
    # screenshots reduced to 256 colours
    pandoc pngquant
    # validators the install test runs on the desktop entry and the AppStream metainfo
    desktop-file-utils appstream
    # the real-path test: the program on a virtual display under openbox, driven by key
    # presses, heard over the AT-SPI bus as a screen reader hears it
    xvfb openbox xdotool x11-utils x11-xserver-utils dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installing packages needs root; run this command as root (or with sudo)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
