#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The portable Linux folder on systems it was not built on: a brand-new Debian 11 root and a
# brand-new Debian 13 root, each made with debootstrap for this run, with what a desktop has
# (an X server, a sound server, OpenGL, fontconfig, D-Bus) and no Qt at all; the packed
# folder unpacked into /opt there and checked by scripts/lib/portable-check.sh through chroot:
# the main page, a level by keyboard with its words heard at a PulseAudio null sink, and a
# list file opened in the own-words window and dictated.
# Usage: portable-test.sh PACKED_FOLDER CACHE_FOLDER OUTPUT_FOLDER
set -euo pipefail
if (($# != 3)); then
    echo "usage: $0 PACKED_FOLDER CACHE_FOLDER OUTPUT_FOLDER" >&2
    exit 2
fi
packed=$(realpath "$1") cache=$(realpath -m "$2") out=$(realpath -m "$3")
cd "$(dirname "$0")/.."
blocks=build-portable/program/src/wordbanks/blocks.json
mkdir -p "$out"
# What a desktop brings along; the window system's and the sound server's libraries come
# with the X server, the tools and PulseAudio.
packages=xvfb,xauth,xdotool,x11-utils,imagemagick,pulseaudio,pulseaudio-utils,python3,fonts-dejavu-core,libegl1,libgl1,libfontconfig1,libxkbcommon0,libx11-xcb1,libxcb1,libdbus-1-3,libwayland-client0,libwayland-cursor0,libwayland-egl1

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[$i]}" 2>/dev/null || umount -lR "${mounted[$i]}" || true; done
    mounted=()
}
trap unmount_all EXIT

failed=()
for suite in bullseye trixie; do
    root=$cache/test-$suite
    echo "== A brand-new Debian $([ $suite = bullseye ] && echo 11 || echo 13) root ($suite) in $root"
    rm -rf "$root"
    debootstrap --variant=minbase --include="$packages" "$suite" "$root" http://deb.debian.org/debian >"$out/debootstrap-$suite.log" 2>&1 ||
        { tail -20 "$out/debootstrap-$suite.log"; exit 1; }
    if compgen -G "$root/usr/lib/x86_64-linux-gnu/libQt6*" >/dev/null || compgen -G "$root/usr/lib/x86_64-linux-gnu/libQt5*" >/dev/null; then
        echo "FAIL the $suite root has a Qt of its own"; failed+=("$suite"); continue
    fi
    echo "glibc there: $(chroot "$root" ldd --version | head -1)"
    mkdir -p "$root/opt" "$root/check"
    tar -C "$root/opt" -xzf "$packed"
    name=$(basename "$packed" .tar.gz)
    cp scripts/lib/portable-check.sh scripts/lib/window-steps.sh scripts/lib/heard.py "$blocks" "$root/check/"
    printf 'sparrow - воробей\nkangaroo - кенгуру\nwatermelon - арбуз\n' >"$root/check/птицы и звери.txt"
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
    status=0
    chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin LANG=C.UTF-8 bash /check/portable-check.sh "/opt/$name" \
        /check/blocks.json "/check/птицы и звери.txt" /check/out | tee "$out/$suite.txt" || status=$?
    unmount_all
    rm -rf "$out/$suite"
    cp -r "$root/check/out" "$out/$suite"
    ((status == 0)) || failed+=("$suite")
done
if ((${#failed[@]})); then
    echo "The portable folder failed in: ${failed[*]}"
    exit 1
fi
echo "The portable folder passed in brand-new Debian 11 and Debian 13 roots"
