# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian 11 root (glibc 2.31, GCC 10) inside a cache folder, in which the portable Linux
# build compiles; for scripts to source.
#   make_bullseye_root CACHE    debootstraps CACHE/bullseye-root once and installs into it
#                               what building Qt and the trainer needs
#   enter_bullseye_root CACHE [FOLDER...]
#                               mounts /proc, /dev, CACHE and each FOLDER inside the root at
#                               the same paths, so that a path reads the same in and out
#   in_bullseye_root COMMAND... runs COMMAND inside the root, in the current folder
#   leave_bullseye_root CACHE   unmounts what enter_bullseye_root mounted
# The build dependencies are Debian 11's own packages; the root's apt lists are its own.

bullseye_packages=(
    build-essential cmake ninja-build pkg-config ca-certificates xz-utils file patchelf python3
    libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev
    libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev
    libxcb-xinerama0-dev libxcb-xkb-dev libxcb-cursor-dev libxcb-glx0-dev libxcb-xinput-dev
    libxcb-util-dev libxkbcommon-dev libxkbcommon-x11-dev libx11-dev libx11-xcb-dev
    libfontconfig1-dev libfreetype6-dev libdbus-1-dev libgl-dev libegl-dev libgles-dev
    libwayland-dev wayland-protocols libpulse-dev zlib1g-dev libpng-dev
    libflite1 flite1-dev
)
bullseye_mounts=()

make_bullseye_root() {
    local root=$1/bullseye-root
    [ -f "$root/.ready" ] && return 0
    if [ ! -x "$root/usr/bin/apt-get" ]; then
        echo "== A Debian 11 root in $root (once)" >&2
        rm -rf "$root"
        debootstrap --variant=minbase bullseye "$root" http://deb.debian.org/debian >&2
    fi
    printf '%s\n' "deb http://deb.debian.org/debian bullseye main" \
        "deb http://deb.debian.org/debian-security bullseye-security main" \
        "deb http://deb.debian.org/debian bullseye-updates main" >"$root/etc/apt/sources.list"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    enter_bullseye_root "$1"
    chroot "$root" apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends \
        "${bullseye_packages[@]}" >&2
    leave_bullseye_root "$1"
    # The root is also a sysroot for the build machine's compiler (packaging/portable), where an
    # absolute link would lead out of it: such links in its library folders become relative.
    python3 - "$root" <<'PY'
import os, sys
root = sys.argv[1]
for top in ("usr/lib", "usr/lib64"):
    for folder, folders, files in os.walk(os.path.join(root, top)):
        for name in folders + files:
            link = os.path.join(folder, name)
            if os.path.islink(link) and os.readlink(link).startswith("/"):
                target = os.path.relpath(root + os.readlink(link), folder)
                os.remove(link)
                os.symlink(target, link)
PY
    touch "$root/.ready"
}

enter_bullseye_root() {
    local root=$1/bullseye-root folder
    BULLSEYE_ROOT=$root
    for folder in /proc /dev "$@"; do
        [ "$folder" = "$1" ] && folder=$(realpath "$1")
        mkdir -p "$root$folder"
        if ! mountpoint -q "$root$folder"; then
            mount --bind "$folder" "$root$folder"
            bullseye_mounts+=("$root$folder")
        fi
    done
}

in_bullseye_root() {
    chroot "$BULLSEYE_ROOT" /usr/bin/env -C "$PWD" "$@"
}

leave_bullseye_root() {
    local i
    for ((i = ${#bullseye_mounts[@]} - 1; i >= 0; i--)); do
        umount "${bullseye_mounts[$i]}" 2>/dev/null || umount -l "${bullseye_mounts[$i]}" 2>/dev/null || true
    done
    bullseye_mounts=()
}
