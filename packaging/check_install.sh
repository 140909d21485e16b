#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Install test: installs the build into a temporary folder (DESTDIR, prefix /usr) and checks
# that exactly the expected files arrive, that the desktop entry and the AppStream metainfo
# validate without any complaint and agree with each other, and that every icon is a proper
# square picture of its size.
#
# Usage: check_install.sh <cmake> <build folder> <render_icon> <application id> <program>
#                         <window class> <version> <icon size>...
set -euo pipefail

if (($# < 8)); then
    echo "usage: $0 <cmake> <build folder> <render_icon> <application id> <program> <window class> <version> <icon size>..." >&2
    exit 2
fi
cmake=$1 build=$2 render_icon=$3 app_id=$4 program=$5 wm_class=$6 version=$7
shift 7
sizes=("$@")

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install failed"; exit 1; }

desktop=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
svg=usr/share/icons/hicolor/scalable/apps/$app_id.svg
guide=share/doc/spelling-trainer/guide
[ -f "$build/$guide/index.html" ] || { echo "FAIL: the build made no guide ($build/$guide/index.html)"; exit 1; }

# Exactly these files, nothing more and nothing less.
{
    echo "usr/bin/$program"
    echo "usr/lib/spelling-trainer/libtrainer_sound.so"
    echo "usr/lib/spelling-trainer/libtrainer_voice.so"
    echo "$desktop"
    echo "$metainfo"
    echo "$svg"
    for size in "${sizes[@]}"; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done
    # The guide as the build made it: its pages, style sheet and screenshots.
    (cd "$build/$guide" && find . -mindepth 1 ! -type d -printf "usr/$guide/%P\n")
} | LC_ALL=C sort >"$work/expected"
(cd "$root" && find . -mindepth 1 ! -type d -printf '%P\n') | LC_ALL=C sort >"$work/installed"
if ! diff -u --label expected --label installed "$work/expected" "$work/installed"; then
    fail "the installed files differ from the expected ones (- missing, + unexpected)"
fi

if [ ! -f "$root/usr/bin/$program" ] || [ ! -x "$root/usr/bin/$program" ]; then fail "usr/bin/$program is not an executable file"; fi

# Desktop entry: valid without errors, warnings or hints, and pointing at the program, the
# icon and the window class.
if [ -f "$root/$desktop" ]; then
    echo "== desktop-file-validate $desktop"
    if ! report=$(desktop-file-validate "$root/$desktop" 2>&1) || [ -n "$report" ]; then
        echo "$report"
        fail "desktop-file-validate complains about $desktop"
    fi
    for line in "Type=Application" "Exec=$program" "Icon=$app_id" "StartupWMClass=$wm_class"; do
        grep -qxF "$line" "$root/$desktop" || fail "$desktop lacks the line $line"
    done
fi

# Metainfo: valid with no error, warning or info (pedantic notes aside), naming the desktop
# entry as its launchable and the project version as its release.
if [ -f "$root/$metainfo" ]; then
    echo "== appstreamcli validate --no-net --strict $metainfo"
    if ! appstreamcli validate --no-net --strict --explain "$root/$metainfo"; then
        fail "appstreamcli validate complains about $metainfo"
    fi
    grep -qF "<id>$app_id</id>" "$root/$metainfo" || fail "$metainfo does not have the id $app_id"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo" ||
        fail "$metainfo does not launch $app_id.desktop"
    grep -qF "<release version=\"$version\"" "$root/$metainfo" || fail "$metainfo has no release $version"
    grep -qF "<binary>$program</binary>" "$root/$metainfo" || fail "$metainfo does not provide the binary $program"
fi

# Icons: the scalable one square, every PNG exactly its size.
if [ -f "$root/$svg" ]; then
    "$render_icon" check "$root/$svg" || fail "$svg is not a proper scalable icon"
fi
for size in "${sizes[@]}"; do
    png=usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ -f "$root/$png" ]; then
        "$render_icon" check "$root/$png" "$size" || fail "$png is not a proper ${size}x${size} icon"
    fi
done

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The installed tree holds $(wc -l <"$work/installed") files, all as expected."
