#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures again with the program itself: the game window after a reveal,
# taken while the end-to-end session plays the real program under an X server of its own, and
# the chance report's page over a dozen saved sessions, laid out by a private headless Chromium.
#   docs/make-pictures.sh [build folder]      (after scripts/test.sh has built it)
set -euo pipefail
docs=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$docs")
build=$(readlink -f "${1:-$top/build}")
for tool in convert chromium; do
    command -v $tool >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done
[ -x "$build/Clairdeck" ] && [ -x "$build/clairdeck-report" ] ||
    { echo "make-pictures: no program in $build; run scripts/test.sh first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game window stands alone on the X server's black screen when the first spread is revealed.
bash "$top/tests/e2e/e2e_session.sh" "$build/Clairdeck" "$work/screens" >"$work/e2e.log"
convert "$work/screens/"*-spread-1-revealed.png -trim +repage "$docs/game-window.png"

# Two players, six sessions each, as the game saves them.
sessions=$work/home/.local/share/clairdeck
mkdir -p "$sessions"
session() { # session FILE PLAYER DATE PERCENT...
    local file=$1 player=$2 date=$3 total=0 number=0
    shift 3
    {
        for percent in "$@"; do
            number=$((number + 1))
            total=$((total + percent))
            printf '%d Score: %d %%\r\n' "$number" "$percent"
        done
        printf '\r\n%s has scored %d %% overall. Time: 8:15:00 PM. Date %s.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' \
            "$player" $((total / number)) "$date"
    } >"$sessions/$file"
}
session anna1.txt Anna 12/01/2026 20 40 0 20 20 40 20 0 20 20
session anna2.txt Anna 12/03/2026 40 20 20 0 20 60 20 20 0 20 40 20
session anna3.txt Anna 12/06/2026 20 20 40 20 0 20 20 40
session anna4.txt Anna 12/09/2026 0 20 20 40 20 20 0 20 40 20
session anna5.txt Anna 12/12/2026 20 40 20 20 20 0 20 20 40 20 20 0
session anna6.txt Anna 12/15/2026 40 20 0 20 20 20 40 20
session bo1.txt Bo 12/02/2026 40 60 20 40 40 20 60 40 20 40
session bo2.txt Bo 12/05/2026 20 40 60 40 20 40 40 60
session bo3.txt Bo 12/08/2026 60 40 20 40 60 40 20 40 40 20 60 40
session bo4.txt Bo 12/10/2026 40 20 40 60 40 40 20 40 60 40
session bo5.txt Bo 12/13/2026 40 60 40 20 40 60 40 40
session bo6.txt Bo 12/16/2026 20 40 40 60 40 20 40 60 40 40
LC_ALL=C.UTF-8 "$build/clairdeck-report" "$sessions" --html "$work/page.html" >/dev/null
# The page names the folder it read; a player's reads as the home folder's.
sed -i "s|$work/home/|~/|g" "$work/page.html"

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox) # Chromium will not start as root otherwise
HOME="$work" timeout 120 chromium --headless=new "${sandbox[@]}" --disable-gpu \
    --user-data-dir="$work/profile" --no-first-run --hide-scrollbars \
    --disable-background-networking --disable-component-update --disable-sync \
    --proxy-server=127.0.0.1:9 --window-size=1000,1500 \
    --screenshot="$work/page.png" "file://$work/page.html" >/dev/null 2>&1
convert "$work/page.png" -trim +repage -bordercolor white -border 16 "$docs/chance-report.png"
echo "made $docs/game-window.png and $docs/chance-report.png"
