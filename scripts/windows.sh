#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the trainer for 64-bit Windows on Debian 12 and packs it: a folder with the program
# (one static spelling-trainer.exe that needs only Windows' own DLLs) and its licences, that
# folder as a ZIP, an installer made with NSIS for parents, and a Windows Installer package
# made with wixl for administrators (scripts/lib/make-msi.sh). Then starts the program under
# Wine, clicks through it, and installs and uninstalls the installer silently
# (scripts/windows-smoke.sh); installs, upgrades and removes the package as an administrator
# would (scripts/windows-msi-test.sh); last, walks it by keyboard beside a UI Automation client
# under Debian 13's Wine and checks what a screen reader is told
# (scripts/windows-screen-reader.sh).
#
# Installs what is missing from Debian (MinGW-w64, Wine, NSIS, wixl, ...). Qt for Windows is built
# once from Debian's source package into a cache folder outside the repository
# (scripts/windows-qt.sh; about half an hour of two cores), TRAINER_WINDOWS_CACHE or
# /work/cache-win; later runs reuse it and take minutes. Everything else goes to
# build-windows/:
#   build-windows/SpellingTrainer-<version>-windows-x64.zip
#   build-windows/SpellingTrainer-<version>-windows-x64-setup.exe
#   build-windows/SpellingTrainer-<version>-windows-x64.msi
#   build-windows/smoke/        the smoke test's screenshots, and the worksheets it saved
#   build-windows/screen-reader/ what the UI Automation client heard (transcript.txt)
# Set TRAINER_WINDOWS_SMOKE=0 to build and pack only, TRAINER_WINDOWS_SCREEN_READER=0 to leave
# out the screen-reader walk.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${TRAINER_WINDOWS_CACHE:-/work/cache-win}
out=build-windows
start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }

echo "== Debian packages"
# poppler-utils and zbar-tools: the smoke test reads the worksheet the program saved back as a
# reader does (its text, its fonts, its pages, and no QR code on the rendered pages);
# pulseaudio and pulseaudio-utils: it records what Wine sends to the sound device.
bash scripts/setup.sh mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev ninja-build \
    wine wine64 nsis zip xvfb xauth xdotool xclip x11-utils imagemagick python3 poppler-utils zbar-tools \
    pulseaudio pulseaudio-utils wixl msitools
mkdir -p "$cache" "$out"

echo "== Qt for Windows"
qt=$(nice -n 19 bash scripts/windows-qt.sh "$cache" | tail -1)
echo "Qt for Windows in $qt ($(elapsed))"
# The sources of the QR code library and of flite, from Debian's source package, compiled with the trainer.
source scripts/lib/debian-source.sh
TRAINER_QRCODEGEN_SOURCE=$(qrcodegen_source "$cache")
TRAINER_FLITE_SOURCE=$(flite_source "$cache")
export TRAINER_QRCODEGEN_SOURCE TRAINER_FLITE_SOURCE

echo "== Build-time tools for this machine"
cmake --preset windows-host >/dev/null
nice -n 10 cmake --build --preset windows-host --parallel 2

echo "== The trainer for Windows"
# Qt's toolchain file chains to the MinGW one; naming it in the preset keeps a Qt built from
# another checkout usable.
TRAINER_WINDOWS_QT=$qt cmake --preset windows >/dev/null
nice -n 10 cmake --build --preset windows --parallel 2

# The version as CMake read it from project().
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/program/CMakeCache.txt")
[ -n "$version" ] || { echo "No project version in $out/program/CMakeCache.txt" >&2; exit 1; }
name=SpellingTrainer-$version-windows-x64
stage=$out/stage/$name
rm -rf "$out/stage" "$out/$name.zip" "$out/$name-setup.exe" "$out/$name.msi" "$out/msi-test"
cmake --install "$out/program" --prefix "$stage" --strip >/dev/null
program=$stage/spelling-trainer.exe

echo "== Checks of the program"
# Only DLLs that every Windows has: no MinGW runtime, no Qt.
headers=$(x86_64-w64-mingw32-objdump -f -p "$program")
dlls=$(echo "$headers" | sed -n 's/^\s*DLL Name: //p' | sort -u)
echo "Imports:" $dlls
unexpected=$(echo "$dlls" | grep -viE '^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|shcore|setupapi|wtsapi32|d3d9|d3d11|dxgi|dwrite|d2d1|netapi32|userenv|mpr|authz|rpcrt4|uuid|msvcrt|api-ms-win-[a-z0-9-]*)\.dll$' || true)
if [ -n "$unexpected" ]; then
    echo "The program needs DLLs that Windows does not have: $unexpected" >&2
    exit 1
fi
grep -q "file format pei-x86-64" <<<"$headers" || { echo "not a 64-bit Windows program" >&2; exit 1; }
# A program with windows (subsystem 2), not a console one (3).
grep -qE '^Subsystem\s+0*2\s' <<<"$headers" || { echo "not a Windows GUI program" >&2; exit 1; }
# The icon's sizes, read back by the host renderer.
"$out/host/tools/buildtime/render_icon" check "$out/program/packaging/windows/spelling-trainer.ico" 16 24 32 48 64 256
# The version information, in UTF-16 as Windows keeps it: the names as CMake wrote them out
# (cmake/ProgramNames.cmake) and the version.
mapfile -t names <"$out/program/packaging/windows/version-names.txt"
python3 - "$program" "${names[@]}" "$version" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
missing = [text for text in sys.argv[2:] if text.encode("utf-16-le") not in data]
if missing:
    sys.exit("The version information lacks " + ", ".join(missing))
PY
echo "64-bit Windows GUI program, system DLLs only, icon and version information in place"

echo "== ZIP"
(cd "$out/stage" && zip -q -r -9 "../$name.zip" "$name")

echo "== Installer"
remove=$out/stage/$name.remove.nsh
{
    (cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|')
    (cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|')
} >"$remove"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$repo/$stage" -DREMOVE="$repo/$remove" \
    -DICON="$repo/$out/program/packaging/windows/spelling-trainer.ico" -DOUTFILE="$repo/$out/$name-setup.exe" \
    "$out/program/packaging/windows/installer.nsi"

echo "== Windows Installer package"
packaging=$out/program/packaging/windows
make_msi() {  # folder version output
    bash scripts/lib/make-msi.sh "$1" "$2" "$packaging/spelling-trainer.ico" "$packaging/installer.wxs" \
        "$packaging/installer-texts.sql" "$3"
}
make_msi "$stage" "$version" "$out/$name.msi"
# For the test of an upgrade: the same program as a package of the version before, with a file
# of its own that the upgrade must take away.
previous_version=$(python3 -c '
import sys
major, minor, build = (int(part) for part in sys.argv[1].split("."))
print(f"{major}.{minor}.{build - 1}" if build else f"{major}.{minor - 1}.65535" if minor else f"{major - 1}.255.65535")
' "$version")
previous_stage=$out/msi-test/$name
mkdir -p "$out/msi-test"
cp -r "$stage" "$previous_stage"
echo "The version before $version, for the test of an upgrade." >"$previous_stage/previous-version.txt"
make_msi "$previous_stage" "$previous_version" "$out/msi-test/previous.msi"

echo "== Made in $(elapsed)"
ls -l "$program" "$out/$name.zip" "$out/$name-setup.exe" "$out/$name.msi"

if [ "${TRAINER_WINDOWS_SMOKE:-1}" != 0 ]; then
    bash scripts/windows-smoke.sh "$stage" "$out/$name-setup.exe" "$cache/wine" "$out/smoke"
    echo "== The Windows Installer package under Wine, as an administrator uses it"
    bash scripts/windows-msi-test.sh "$out/$name.msi" "$out/msi-test/previous.msi" previous-version.txt "$stage" \
        "$out/msi-prefix" "$out/smoke"
    if [ "${TRAINER_WINDOWS_SCREEN_READER:-1}" != 0 ]; then
        echo "== What a screen reader is told, under Wine"
        bash scripts/windows-screen-reader.sh "$stage" "$out/program/uialistener.exe" \
            "$out/program/src/wordbanks/blocks.json" "$cache" "$out/screen-reader"
    fi
fi
echo
echo "Portable folder as ZIP: $PWD/$out/$name.zip"
echo "Installer:              $PWD/$out/$name-setup.exe"
echo "Windows Installer:      $PWD/$out/$name.msi   (msiexec /i … /qn)"
echo "Done in $(elapsed)"
