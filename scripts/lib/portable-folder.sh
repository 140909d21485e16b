#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Completes the portable Linux folder that `cmake --install` filled (scripts/portable.sh):
# - the Qt libraries and plugins the program loads, from the Qt built in the Debian 11 root;
# - the root's libraries that a desktop may lack (the X11 helper libraries of xcb and
#   xkbcommon), found by following what each library needs; the rest is the system's:
#   glibc, the C++ library, X11 and xcb itself, Wayland, OpenGL, fontconfig, FreeType,
#   libpng, zlib, D-Bus and PulseAudio (the sound module only: where libpulse is missing the
#   program runs and says nothing);
# - each binary told to look for them in the folder (its RUNPATH, relative to itself), and
#   Qt told where its plugins are (bin/qt.conf);
# - the launcher at the top, spelling-trainer, and install-menu-entry.sh, which puts the
#   menu entry and the icon into the user's menu or, as root with --system, everyone's.
# Usage: portable-folder.sh FOLDER QT_PREFIX ROOT
set -euo pipefail
if (($# != 3)); then
    echo "usage: $0 FOLDER QT_PREFIX ROOT" >&2
    exit 2
fi
folder=$(realpath "$1") qt=$(realpath "$2") root=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

mkdir -p "$folder/lib" "$folder/plugins"
# The plugins: both window systems, the X11 OpenGL glue, Wayland's shells and decorations,
# and the compose-key input context (dead keys and compose sequences on X11).
for plugin in platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so \
    platforms/libqoffscreen.so xcbglintegrations platforminputcontexts/libcomposeplatforminputcontextplugin.so \
    wayland-shell-integration wayland-decoration-client wayland-graphics-integration-client; do
    [ -e "$qt/plugins/$plugin" ] || { echo "portable-folder: no Qt plugin $plugin" >&2; exit 1; }
    mkdir -p "$folder/plugins/$(dirname "$plugin")"
    cp -a "$qt/plugins/$plugin" "$folder/plugins/$(dirname "$plugin")/"
done
printf '[Paths]\nPrefix=..\nPlugins=plugins\n' >"$folder/bin/qt.conf"

# Every library the program, its modules and the plugins need, from Qt or from the root,
# except the system's.
python3 - "$folder" "$qt/lib" "$root" <<'PY'
import os, re, shutil, subprocess, sys
folder, qt_lib, root = sys.argv[1:]
search = [qt_lib, root + "/lib/x86_64-linux-gnu", root + "/usr/lib/x86_64-linux-gnu"]
system = re.compile(r"^(ld-linux.*|libc|libm|libdl|libpthread|librt|libresolv|libutil|libstdc\+\+|libgcc_s|"
                    r"libGL|libGLX|libGLdispatch|libEGL|libOpenGL|libGLESv2|libdrm|libgbm|libX11|libX11-xcb|libxcb|"
                    r"libXau|libXdmcp|libXext|libXrender|libwayland-.*|libfontconfig|libfreetype|libexpat|libpng16|libz|"
                    r"libdbus-1|libpulse|libpulse-simple|libsystemd|libbsd|libmd|libuuid)\.so")
carried = set()
def needed(path):
    out = subprocess.run(["objdump", "-p", path], capture_output=True, text=True, check=True).stdout
    return re.findall(r"^\s*NEEDED\s+(\S+)", out, re.M)
def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"
todo = [os.path.join(d, f) for d, _, fs in os.walk(folder) for f in fs
        if not os.path.islink(os.path.join(d, f)) and is_elf(os.path.join(d, f))]
while todo:
    for name in needed(todo.pop()):
        if name in carried or system.match(name):
            continue
        source = next((os.path.join(d, name) for d in search if os.path.exists(os.path.join(d, name))), None)
        if source is None:
            sys.exit(f"portable-folder: {name} is not in Qt or the root")
        target = os.path.join(folder, "lib", name)
        shutil.copy2(os.path.realpath(source), target)
        carried.add(name)
        todo.append(target)
print("Carried libraries:", " ".join(sorted(carried)))
PY

# Each binary finds the folder's libraries relative to itself.
while IFS= read -r -d '' binary; do
    head -c 4 "$binary" | grep -q $'\x7fELF' || continue
    relative=$(realpath --relative-to="$(dirname "$binary")" "$folder/lib")
    patchelf --set-rpath "\$ORIGIN/$relative" "$binary"
done < <(find "$folder/bin" "$folder/lib" "$folder/plugins" -type f -print0)

install -m 755 "$here/../../packaging/portable/spelling-trainer.sh" "$folder/spelling-trainer"
install -m 755 "$here/../../packaging/portable/install-menu-entry.sh" "$folder/install-menu-entry.sh"
cp "$here/../../LICENSE" "$folder/LICENSE.txt"
