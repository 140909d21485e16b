#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the trainer's Windows Installer package from an installed folder with Debian's wixl:
# a component for every file of the folder (wixl-heat), the package's source
# (packaging/windows/installer.wxs.in, as CMake filled it in), then the package's tables put
# into the Cyrillic code page and its Russian texts set (installer-texts.sql), which wixl
# would leave empty.
# Usage: make-msi.sh FOLDER VERSION ICON INSTALLER_WXS TEXTS_SQL OUTPUT_MSI
set -euo pipefail
if (($# != 6)); then
    echo "usage: $0 FOLDER VERSION ICON INSTALLER_WXS TEXTS_SQL OUTPUT_MSI" >&2
    exit 2
fi
folder=$(realpath "$1") version=$2 icon=$(realpath "$3") wxs=$(realpath "$4") texts=$(realpath "$5")
output=$(realpath -m "$6")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wixl finds the files it packs by paths relative to where it runs.
ln -s "$folder" "$work/files"
cp "$icon" "$work/program.ico"
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
    wixl-heat --prefix "" --component-group ProgramFiles --var var.SourceDir --directory-ref INSTALLDIR --win64 \
        >"$work/files.wxs"
# wixl warns on the GLib console about attributes it does not know; only a failure counts.
(cd "$work" && wixl --arch x64 -D Version="$version" -D SourceDir=files -D Icon=program.ico -D Win64=yes \
    -o package.msi "$wxs" files.wxs 2>"$work/wixl.log") || {
    cat "$work/wixl.log" >&2
    exit 1
}
printf '\n\n1251\t_ForceCodepage\n' >"$work/_ForceCodepage.idt"
msibuild "$work/package.msi" -i "$work/_ForceCodepage.idt"
while IFS= read -r statement; do
    [[ -z $statement || $statement == --* ]] && continue
    msibuild "$work/package.msi" -q "$statement"
done <"$texts"
# Every text set: none of the package's names is left empty.
for table in Property Shortcut LaunchCondition; do
    msiinfo export "$work/package.msi" "$table" >"$work/$table.idt"
done
LC_ALL=C grep -q $'^ProductName\t.*[\x80-\xff]' "$work/Property.idt" || {
    echo "make-msi: the product has no Russian name" >&2
    exit 1
}
if awk -F'\t' 'NR > 3 && $3 == "" {found = 1} END {exit !found}' "$work/Shortcut.idt"; then
    echo "make-msi: a shortcut has no name" >&2
    exit 1
fi
mv "$work/package.msi" "$output"
