#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed pictures come from the generator: artgen, run into an empty folder, writes
# every committed picture (resources/pictures, and resources/icons where present) byte for
# byte, and nothing that is not committed. Needs the script font (fonts-dancingscript).
#   artwork.sh <artgen> <resources folder>
set -euo pipefail

artgen=$1
resources=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

font=/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf
[ -f "$font" ] || fail "the script font $font is missing (Debian package fonts-dancingscript)"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" "$out" >/dev/null || fail "artgen failed"

# Where the committed copy of a written file lives: the pictures folder, the icons folder, or
# the same path under resources/ when artgen writes into a subfolder of its own.
committed_copy() {
    local candidate
    for candidate in "$resources/pictures/$1" "$resources/icons/$1" "$resources/$1"; do
        [ -f "$candidate" ] && { echo "$candidate"; return 0; }
    done
    return 1
}

declare -A written
problems=0
count=0
while IFS= read -r -d '' file; do
    relative=${file#"$out"/}
    count=$((count + 1))
    if ! copy=$(committed_copy "$relative"); then
        echo "not committed: artgen writes $relative" >&2
        problems=$((problems + 1))
        continue
    fi
    written[$(realpath "$copy")]=1
    if ! cmp -s "$file" "$copy"; then
        echo "differs: $relative from ${copy#"$resources"/}" \
            "($(stat -c %s "$file") bytes drawn, $(stat -c %s "$copy") committed)" >&2
        problems=$((problems + 1))
    fi
done < <(find "$out" -type f -print0 | sort -z)
[ "$count" -gt 0 ] || fail "artgen wrote nothing"

for folder in "$resources/pictures" "$resources/icons"; do
    [ -d "$folder" ] || continue
    while IFS= read -r -d '' picture; do
        if [ -z "${written[$(realpath "$picture")]:-}" ]; then
            echo "not drawn: artgen does not write ${picture#"$resources"/}" >&2
            problems=$((problems + 1))
        fi
    done < <(find "$folder" -type f \( -name '*.png' -o -name '*.ppm' -o -name '*.ico' -o -name '*.svg' \) \
                 -print0 | sort -z)
done

[ "$problems" -eq 0 ] || fail "$problems of the pictures are not reproduced by artgen"
echo "artgen reproduces all $count pictures byte for byte"
