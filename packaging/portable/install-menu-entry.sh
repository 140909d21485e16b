#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the trainer of this portable folder into the desktop's menu, with its icon: for the
# user who runs it (~/.local/share), or with --system, as root, for everyone (/usr/local/share).
# With --remove (and --system for everyone's) it takes the entry and the icon out again.
# The entry starts the folder's launcher where the folder is now: after moving the folder,
# run this again.
set -eu
here=$(dirname "$(readlink -f "$0")")
share=${XDG_DATA_HOME:-$HOME/.local/share}
remove=no
for argument in "$@"; do
    case $argument in
        --system) share=/usr/local/share ;;
        --remove) remove=yes ;;
        *) echo "usage: $0 [--system] [--remove]" >&2; exit 2 ;;
    esac
done
entry=$(basename "$here"/share/applications/*.desktop)
id=${entry%.desktop}
if [ "$remove" = yes ]; then
    rm -f "$share/applications/$entry"
    find "$share/icons/hicolor" -name "$id.*" -delete 2>/dev/null || true
    echo "Removed the menu entry $share/applications/$entry"
    exit 0
fi
mkdir -p "$share/applications"
for icon in "$here"/share/icons/hicolor/*/apps/"$id".*; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    mkdir -p "$share/icons/hicolor/$size/apps"
    cp "$icon" "$share/icons/hicolor/$size/apps/"
done
# The entry as the folder has it, starting this folder's launcher.
sed "s|^Exec=.*|Exec=\"$here/spelling-trainer\"|" "$here/share/applications/$entry" >"$share/applications/$entry"
chmod 644 "$share/applications/$entry"
command -v update-desktop-database >/dev/null && update-desktop-database "$share/applications" 2>/dev/null || true
echo "Menu entry: $share/applications/$entry"
