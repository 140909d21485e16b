# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's source package of qtbase, for scripts that build Qt for another platform; for
# scripts to source.
#   qtbase_source CACHE_FOLDER   prints the unpacked source folder, fetching the package
#                                into CACHE_FOLDER/src first if it is not there yet
# It goes through an apt configuration of its own (a sources list with a deb-src line, lists
# and cache folders inside CACHE_FOLDER), so that the system's apt stays as it is.

qtbase_source() {
    local cache=$1 apt_dir source_dir
    apt_dir=$cache/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$cache/src"
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
    source_dir=$(find "$cache/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    if [ -z "$source_dir" ] || [ ! -f "$source_dir/CMakeLists.txt" ]; then
        echo "== Fetching Debian's source package of qtbase" >&2
        apt-get "${apt_options[@]}" update -qq
        (cd "$cache/src" && apt-get "${apt_options[@]}" source --only-source qt6-base >&2)
        source_dir=$(find "$cache/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    fi
    if [ -z "$source_dir" ] || [ ! -f "$source_dir/CMakeLists.txt" ]; then
        echo "No qtbase source in $cache/src" >&2
        return 1
    fi
    echo "$source_dir"
}
