# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's source packages, for scripts that build Qt and the libraries the trainer links for
# another platform; for scripts to source.
#   debian_source CACHE_FOLDER PACKAGE FOLDER_PREFIX [SUITE]   prints the unpacked source
#                 folder, fetching the package of SUITE (bookworm unless named) into
#                 CACHE_FOLDER/src first if it is not there yet
#   qtbase_source CACHE_FOLDER      the same for Qt's qtbase
#   qrcodegen_source CACHE_FOLDER   the folder of the C++ QR code library's two files
#   flite_source CACHE_FOLDER       the unpacked source of flite and its voices
# It goes through an apt configuration of its own for each suite (a sources list with a
# deb-src line, lists and cache folders inside CACHE_FOLDER), so that the system's apt stays
# as it is.

debian_source() {
    local cache=$1 package=$2 prefix=$3 suite=${4:-bookworm} apt_dir source_dir
    apt_dir=$cache/apt
    [ "$suite" = bookworm ] || apt_dir=$cache/apt-$suite
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$cache/src"
    echo "deb-src http://deb.debian.org/debian $suite main" >"$apt_dir/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
    source_dir=$(find "$cache/src" -maxdepth 1 -type d -name "$prefix-*" | head -1)
    if [ -z "$source_dir" ] || [ ! -f "$source_dir/debian/control" ]; then
        echo "== Fetching Debian's source package of $package" >&2
        apt-get "${apt_options[@]}" update -qq
        (cd "$cache/src" && apt-get "${apt_options[@]}" source --only-source "$package" >&2)
        source_dir=$(find "$cache/src" -maxdepth 1 -type d -name "$prefix-*" | head -1)
    fi
    if [ -z "$source_dir" ] || [ ! -f "$source_dir/debian/control" ]; then
        echo "No $package source in $cache/src" >&2
        return 1
    fi
    echo "$source_dir"
}

qtbase_source() { debian_source "$1" qt6-base qt6-base; }

# Debian 13's package of the library holds the same upstream release (1.8.0) as Debian 12's,
# whose packaging part the archive did not serve when this was written; the C++ library is
# two files that the trainer's build compiles with the platform's compiler.
qrcodegen_source() {
    local source_dir
    source_dir=$(debian_source "$1" qr-code-generator qr-code-generator trixie) || return 1
    if [ ! -f "$source_dir/cpp/qrcodegen.cpp" ]; then
        echo "No cpp/qrcodegen.cpp in $source_dir" >&2
        return 1
    fi
    echo "$source_dir/cpp"
}

# flite 2.2 with Debian's patches, as Debian 12's libflite1 is built from it.
flite_source() {
    local source_dir
    source_dir=$(debian_source "$1" flite flite) || return 1
    if [ ! -f "$source_dir/lang/cmu_us_awb/cmu_us_awb.c" ]; then
        echo "No lang/cmu_us_awb in $source_dir" >&2
        return 1
    fi
    echo "$source_dir"
}
