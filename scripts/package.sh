#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package of the trainer: installs what is missing, makes a Release build
# without tests and tools in build-pkg, packs it with CPack, lists the package, unpacks it into
# a temporary folder and starts the unpacked program offscreen to show that it runs from the
# installed layout.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev brings dpkg-shlibdeps, which finds the package's library dependencies; CPack
# picks the files to hand it with the file utility.
bash scripts/setup.sh dpkg-dev file

build=build-pkg
rm -f "$build"/spelling-trainer_*.deb
cmake --preset package >/dev/null
cmake --build --preset package --parallel "$(nproc)"
(cd "$build" && cpack -G DEB)

debs=("$build"/spelling-trainer_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "cpack made no single spelling-trainer_*.deb in $build" >&2
    exit 1
fi
deb=${debs[0]}

echo "== $deb"
dpkg-deb --info "$deb"
echo "== Contents"
dpkg-deb --contents "$deb"

echo "== Starting the unpacked program offscreen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/spelling-trainer
if ldd "$program" | grep -F "not found"; then
    echo "The unpacked program lacks the libraries above." >&2
    exit 1
fi
mkdir -m 700 "$work/runtime"
status=0
# The program takes no command line and runs until its window is closed: still running after
# five seconds means it started, showed its main page and sat in its event loop.
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$work/stderr" || status=$?
if [ -s "$work/stderr" ]; then
    echo "The program wrote to stderr:"
    cat "$work/stderr"
fi
if [ "$status" -ne 124 ]; then
    echo "The unpacked program ended with exit code $status within five seconds instead of running." >&2
    exit 1
fi
if grep -qiE "error|fail|fatal|abort|cannot|could not|unable|not found|segmentation|exception" "$work/stderr"; then
    echo "The unpacked program reported a failure on stderr (above)." >&2
    exit 1
fi
echo "The unpacked program started and was still running after 5 seconds."

echo
echo "Package: $PWD/$deb"
echo "Install it (as root) with:  apt install ./$deb"
