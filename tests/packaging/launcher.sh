#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clairdeck command starts the program in the player's own folder: it creates that
# folder, and every missing folder above it, readable by the player only, copies the help
# texts in, and passes the arguments on. Run on an installed layout with a stand-in program.
#   launcher.sh <configured launcher> <source-dir> <games-dir> <program-dir> <share-dir>
set -euo pipefail
launcher=$1
src=$2
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir -p "$prefix/$3" "$prefix/$4" "$prefix/$5"
install -m 755 "$launcher" "$prefix/$3/clairdeck"
cp "$src/resources/QuickHelp.txt" "$src/resources/CreditCards.txt" "$prefix/$5/"
printf '#!/bin/sh\npwd\necho "$@"\n' >"$prefix/$4/Clairdeck"
chmod +x "$prefix/$4/Clairdeck"

# A player without ~/.local/share yet, with the usual umask.
home=$work/home
mkdir "$home"
out=$(umask 022 && env -u XDG_DATA_HOME HOME="$home" "$prefix/$3/clairdeck" one "two words")
folder=$home/.local/share/clairdeck
[ "$out" = "$folder"$'\n'"one two words" ] || fail "the program ran as: $out"
for dir in "$home/.local" "$home/.local/share" "$folder"; do
    mode=$(stat -c %a "$dir")
    [ "$mode" = 700 ] || fail "$dir was created $mode"
done
cmp -s "$src/resources/QuickHelp.txt" "$folder/QuickHelp.txt" || fail "QuickHelp.txt not copied"
cmp -s "$src/resources/CreditCards.txt" "$folder/CreditCards.txt" || fail "CreditCards.txt not copied"

# A folder that exists keeps the permissions its owner gave it; XDG_DATA_HOME is honoured.
mkdir -m 755 "$work/data"
(umask 022 && XDG_DATA_HOME=$work/data HOME="$home" "$prefix/$3/clairdeck" >/dev/null)
[ "$(stat -c %a "$work/data")" = 755 ] || fail "an existing folder's permissions changed"
[ "$(stat -c %a "$work/data/clairdeck")" = 700 ] || fail "the player's folder is not private"
# The help and the version need no folder: none is made for them.
nobody=$work/nobody
for option in --help -h --version; do
    out=$(env -u XDG_DATA_HOME HOME="$nobody" "$prefix/$3/clairdeck" "$option")
    [ "$out" = "$PWD"$'\n'"$option" ] || fail "$option ran the program as: $out"
done
[ ! -e "$nobody" ] || fail "--help made the player's folder"
echo "launcher creates private folders, and none for the help"
