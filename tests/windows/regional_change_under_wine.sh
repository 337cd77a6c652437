#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program follows a change of the regional settings while it runs: the session's
# own code and listener (regional_change_helper.exe) behind a real window of Qt's windows
# platform under Wine. A session saved at the start carries the en-US formats; after the
# settings become de-DE it still does, until the system announces the change
# (WM_SETTINGCHANGE with "intl", broadcast from another process as the Control Panel sends it);
# a session saved then carries the de-DE formats. Wine's own GetDateFormatEx keeps the formats
# a process started with, so the formats come from a locale named in a file the test writes,
# read where the program reads the user's settings.
#
# Usage: regional_change_under_wine.sh <regional_change_helper.exe>
# Exits 77 (skipped) without Wine, Xvfb or xdotool.
set -euo pipefail

helper=$(readlink -f "$1")
work=$(mktemp -d /tmp/clairdeck-wine-regional.XXXXXX)
screens=$work/screens
cleanup() { stop_wine; rm -rf "$work"; }
trap cleanup EXIT
trap 'exit 1' INT TERM
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"

start_x_server
make_wine_prefix
folder=$WINEPREFIX/drive_c/regional
mkdir "$folder"
printf 'en-US\n' >"$folder/locale.txt"

wait_for_file() {
    for _ in $(seq 300); do
        [ -e "$folder/$1" ] && return 0
        kill -0 "$helper_pid" 2>/dev/null || fail "the helper ended before $1 (see $work/helper.log)"
        sleep 0.1
    done
    fail "no $1 after 30 s"
}

"$WINE" "$helper" 'C:\regional' >"$work/helper.log" 2>&1 &
helper_pid=$!
wait_for_file saved-before
printf 'de-DE\n' >"$folder/locale.txt"
: >"$folder/changed"
wait_for_file saved-unannounced
"$WINE" "$helper" --announce >>"$work/helper.log" 2>&1 || fail "the announcement could not be sent"
status=0
wait "$helper_pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/helper.log" >&2; fail "the helper ended with status $status"; }

session() {
    printf '1 Score: 100 %%\r\n\r\nAnna has scored 100 %% overall. Time: %s. Date %s.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' "$1" "$2"
}
check() {
    if ! cmp -s <(session "$2" "$3") "$folder/$1.txt"; then
        echo "expected:" >&2; session "$2" "$3" | od -c >&2
        echo "saved:" >&2; od -c "$folder/$1.txt" >&2
        fail "$1.txt differs"
    fi
    echo "$1.txt: $(sed -n 3p "$folder/$1.txt" | tr -d '\r')"
}
check before '2:03:27 PM' '12/15/2026'
check unannounced '2:03:27 PM' '12/15/2026'
check after '14:03:27' '15.12.2026'
echo "PASS: saved before the announcement in en-US formats, after it in de-DE"
