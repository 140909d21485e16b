#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the first visit of the site downloads, file by file: the brotli copy where the site
# has one (a server that sends .br files sends that), else the file itself.
# Usage: web-size.sh SITE_FOLDER
set -euo pipefail
site=${1:?usage: web-size.sh SITE_FOLDER}
total=0
raw_total=0
guide=0
voice=0
printf '%-28s %12s %12s\n' file bytes brotli
while IFS= read -r file; do
    raw=$(stat -c %s "$site/$file")
    sent=$raw
    [ -f "$site/$file.br" ] && sent=$(stat -c %s "$site/$file.br")
    printf '%-28s %12d %12d\n' "$file" "$raw" "$sent"
    total=$((total + sent))
    [[ $file == guide/* ]] && guide=$((guide + sent))
    [[ $file == voice/* ]] && voice=$((voice + sent))
    raw_total=$((raw_total + raw))
done < <(cd "$site" && find . -type f ! -name '*.br' ! -name '*.gz' | sed 's|^\./||' | sort)
printf '%-28s %12d %12d\n' total "$raw_total" "$total"
mib() { awk "BEGIN {printf \"%.2f\", $1 / 1048576}"; }
echo "First visit downloads $(mib "$total") MiB (brotli), $(mib "$raw_total") MiB uncompressed"
# The voice and the guide's pages come into the offline copy after the first frame's files.
echo "Of that, the first frame's files $(mib $((total - guide - voice))) MiB, the voice $(mib "$voice") MiB," \
    "the guide for teachers and parents $(mib "$guide") MiB"
