#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# An administrator's use of the Windows Installer package, under Wine in a prefix made afresh:
# a silent install of the previous version's package (msiexec /i … /qn), a silent upgrade to
# this one, which must replace it in place (one entry in Programs and Features, with this
# version; the file only the previous version had gone), the program started from the
# Start-menu shortcut's target, showing its main page; a silent install of the previous
# version again, which must be refused and change nothing; and a silent removal
# (msiexec /x … /qn), which must leave nothing in Program Files, the Start menu or the
# registry. A screenshot of the main page goes to the output folder.
#
# Usage: windows-msi-test.sh PACKAGE PREVIOUS_PACKAGE PREVIOUS_ONLY_FILE PROGRAM_FOLDER WINE_PREFIX OUTPUT_FOLDER
# where PREVIOUS_ONLY_FILE is the path, inside the installed folder, of a file that only the
# previous version's package holds, and PROGRAM_FOLDER the folder the package was made from.
set -euo pipefail
if (($# != 6)); then
    echo "usage: $0 PACKAGE PREVIOUS_PACKAGE PREVIOUS_ONLY_FILE PROGRAM_FOLDER WINE_PREFIX OUTPUT_FOLDER" >&2
    exit 2
fi
package=$(realpath "$1") previous=$(realpath "$2") previous_only=$3 folder=$(realpath "$4")
out=$(realpath -m "$6")
export WINEPREFIX
WINEPREFIX=$(realpath -m "$5")
cd "$(dirname "$0")/.."
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out"

source scripts/lib/xserver.sh
source scripts/lib/window-steps.sh
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
    stop_x_server
}
trap cleanup EXIT
start_x_server -screen 0 1280x1024x24

failures=0
pass() { echo "PASS $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

echo "== A Wine prefix made afresh: $WINEPREFIX"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w

programs=$WINEPREFIX/drive_c/Program\ Files/Spelling\ Trainer
# Windows puts a per-machine package's shortcuts into every user's Start menu; Wine's
# installer puts them into the installing user's. Either counts, and both must be empty after
# the removal.
menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
       "$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")

msiexec() {  # arguments for msiexec; its exit code
    local status=0
    wine msiexec "$@" >/dev/null 2>&1 || status=$?
    wineserver -w
    return "$status"
}

# The entries of Programs and Features that name the trainer, as "version<TAB>name<TAB>publisher"
# lines, read from the registry's file (which Wine writes when its server ends).
installed_entries() {
    python3 - "$WINEPREFIX/system.reg" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
unescape = lambda s: re.sub(r"\\x([0-9a-fA-F]{1,4})", lambda m: chr(int(m.group(1), 16)), s)
for key, body in re.findall(r'\n\[([^\]]*\\\\Uninstall\\\\[^\]]*)\][^\n]*\n(.*?)(?=\n\n|\n\[)', text, re.S):
    values = dict((name, unescape(value)) for name, value in re.findall(r'^"([^"]+)"="(.*)"$', body, re.M))
    if "Spelling Trainer" in values.get("DisplayName", ""):
        print(values.get("DisplayVersion", ""), values["DisplayName"], values.get("Publisher", ""), sep="\t")
PY
}

shortcut() {  # file name; prints the shortcut's path where it is
    local menu
    for menu in "${menus[@]}"; do
        if [ -f "$menu/$1" ]; then echo "$menu/$1"; return 0; fi
    done
    return 1
}

echo "== The previous version, installed silently"
if msiexec /i "$previous" /qn; then pass "msiexec /i of the previous version's package /qn"; else fail "the previous version did not install"; fi
entries=$(installed_entries)
echo "Programs and Features: $entries"
previous_version=$(cut -f1 <<<"$entries")
if [ -f "$programs/$previous_only" ]; then pass "the previous version's own file installed"; else fail "no $previous_only"; fi

echo "== This version over it, silently"
if msiexec /i "$package" /qn; then pass "msiexec /i of this package /qn"; else fail "the upgrade did not install"; fi
entries=$(installed_entries)
echo "Programs and Features: $entries"
version=$(msiinfo export "$package" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
if [ "$entries" = "$(printf '%s\t' "$version")$(cut -f2- <<<"$entries")" ] && [ "$version" != "$previous_version" ]; then
    pass "one entry in Programs and Features, version $version in place of $previous_version"
else
    fail "after the upgrade to $version Programs and Features lists: $entries"
fi
if grep -q "	Тренажёр правописания (Spelling Trainer)	Spelling Trainer developers$" <<<"$entries"; then
    pass "the entry's name and maker: $(cut -f2,3 <<<"$entries" | tr '\t' ',')"
else
    fail "the entry's name or maker: $entries"
fi
if [ -e "$programs/$previous_only" ]; then fail "the previous version's own file was left"; else pass "the previous version's own file is gone"; fi
expected=$(cd "$folder" && find . -type f | LC_ALL=C sort)
installed=$( (cd "$programs" && find . -type f | LC_ALL=C sort) 2>/dev/null || true)
if [ "$installed" = "$expected" ]; then
    pass "installed the program's $(wc -l <<<"$expected") files into Program Files\\Spelling Trainer"
else
    fail "the installed files differ:"
    diff <(echo "$expected") <(echo "$installed") || true
fi
if cmp -s "$folder/spelling-trainer.exe" "$programs/spelling-trainer.exe"; then
    pass "the installed program is the built one"
else
    fail "the installed program differs from the built one"
fi

echo "== The Start menu"
if menu_link=$(shortcut "Тренажёр правописания.lnk"); then
    pass "Start-menu shortcut «Тренажёр правописания» (${menu_link#"$WINEPREFIX/"})"
    # The target, as the link keeps it: a path as text, in the system's code page or UTF-16.
    target=$(python3 - "$menu_link" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
found = re.search(rb"[A-Za-z]:\\[\x20-\x7e]*?\.exe", data) or re.search(rb"(?:[A-Za-z]\x00:\x00\\\x00)(?:[\x20-\x7e]\x00)*?\.\x00e\x00x\x00e\x00", data)
print(found.group(0).decode("utf-16-le" if b"\x00" in found.group(0) else "ascii") if found else "")
PY
)
    echo "Its target: $target"
    if [ -n "$target" ] && [ "$(winepath -u "$target" 2>/dev/null)" -ef "$programs/spelling-trainer.exe" ]; then
        pass "the shortcut starts the installed program"
        wine "$target" >"$out/program.log" 2>&1 &
        program_pid=$!
        if shown_window "Главная страница" 60 >/dev/null; then
            sleep 1
            import -window root "$out/msi-main-page.png"
            pass "the program from the shortcut shows its main page"
        else
            fail "the program from the shortcut showed no main page in 60 s"
        fi
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
        wineserver -k 2>/dev/null || true
        wineserver -w
    else
        fail "the shortcut's target «$target» is not the installed program"
    fi
else
    fail "no Start-menu shortcut «Тренажёр правописания»"
fi
if shortcut "Тренажёр правописания — Справка.lnk" >/dev/null; then
    pass "Start-menu shortcut «Тренажёр правописания — Справка»"
else
    fail "no Start-menu shortcut «Тренажёр правописания — Справка»"
fi

echo "== The previous version again, which must be refused"
if msiexec /i "$previous" /qn; then
    fail "the previous version installed over this one"
else
    pass "msiexec /i of the previous version's package refused"
fi
if [ "$(installed_entries)" = "$entries" ] && [ ! -e "$programs/$previous_only" ]; then
    pass "this version stays as it was"
else
    fail "the refused downgrade changed the installation: $(installed_entries)"
fi

echo "== Removed silently"
if msiexec /x "$package" /qn; then pass "msiexec /x /qn"; else fail "the removal failed"; fi
if [ -e "$programs" ]; then
    fail "the removal left $(cd "$programs" && find . | tr '\n' ' ')"
else
    pass "Program Files\\Spelling Trainer is gone"
fi
left=$(for menu in "${menus[@]}"; do [ -d "$menu" ] && find "$menu" -name "Тренажёр*"; done || true)
if [ -n "$left" ]; then fail "the removal left $left"; else pass "the Start menu's shortcuts are gone"; fi
if [ -n "$(installed_entries)" ]; then fail "Programs and Features still lists the trainer"; else pass "Programs and Features no longer lists it"; fi
if grep -aq 'Software\\\\Spelling Trainer' "$WINEPREFIX/system.reg"; then
    fail "the removal left the registry key Software\\Spelling Trainer"
else
    pass "no registry key of the trainer is left"
fi

if ((failures)); then
    echo "Windows Installer package under Wine: $failures failed"
    exit 1
fi
echo "Windows Installer package under Wine: all passed"
