#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The chance report for Windows under Wine. Sessions as the Windows game saves them (code page
# 1252, CR LF, Wine's en-US time and date), beside a copy from the Linux game (UTF-8, LF), give
# clairdeck-report.exe the same table, messages, CSV, chart and page as the Linux tool gives
# under en_US.UTF-8 for the same files. ChanceReport.exe, the Start menu's "Chance report", run
# in the player's folder, writes the page there and hands it to the default browser (a
# recorder here); before the first saved session the page says how to get one.
#
# Usage: report_under_wine.sh <stage folder of the Windows build> <Linux clairdeck-report> [screens]
# Exits 77 (skipped) when Wine, Xvfb, xdotool, iconv or the en_US.UTF-8 locale is missing.
set -euo pipefail

stage=$(readlink -f "$1")
linux_report=$(readlink -f "$2")
screens=$(readlink -f "${3:-$PWD/screens}")
command -v iconv >/dev/null || { echo "SKIP: iconv is not installed"; exit 77; }
locale -a 2>/dev/null | grep -qix 'en_US.utf8' || { echo "SKIP: no en_US.UTF-8 locale"; exit 77; }

work=$(mktemp -d)
cleanup() { stop_wine; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"

# A saved session: player, time, date, then the spread scores.
saved_session() {
    local player=$1 time=$2 date=$3 number=0 score
    shift 3
    for score in "$@"; do
        number=$((number + 1))
        printf '%d Score: %d %%\r\n' "$number" "$score"
    done
    printf '\r\n%s has scored 40 %% overall. Time: %s. Date %s.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' \
        "$player" "$time" "$date"
}
folder=$work/player
mkdir -p "$folder"
saved_session 'Søren' '3:30:09 PM' '12/15/2026' 40 60 20 | iconv -f UTF-8 -t CP1252 >"$folder/Road.txt"
saved_session 'Søren' '9:02:41 AM' '12/16/2026' 100 20 | iconv -f UTF-8 -t CP1252 >"$folder/Road2.txt"
saved_session 'Jérgen' '11:15:00 AM' '12/16/2026' 0 20 40 | iconv -f UTF-8 -t CP1252 >"$folder/Field.txt"
# The first session again, as the Linux game would have it after a copy: UTF-8, LF.
saved_session 'Søren' '3:30:09 PM' '12/15/2026' 40 60 20 | tr -d '\r' >"$folder/Road copy.txt"
cp /dev/null "$folder/QuickHelp.txt"

start_x_server
make_wine_prefix

# --- the same figures from both tools ------------------------------------------------------
cd "$work"
status=0
"$WINE" "$stage/clairdeck-report.exe" player --csv windows.csv --chart windows.svg \
    --html windows.html >windows.out 2>windows.err || status=$?
[ "$status" -eq 0 ] || { cat windows.err >&2; fail "clairdeck-report.exe ended with status $status"; }
LC_ALL=en_US.UTF-8 "$linux_report" player --csv linux.csv --chart linux.svg \
    --html linux.html >linux.out 2>linux.err || fail "the Linux tool failed"
grep -q 'Søren  ' windows.out || fail "the table lacks Søren: $(cat windows.out)"
grep -q 'Jérgen' windows.out || fail "the table lacks Jérgen"
grep -q 'month/day/year (this computer' windows.out || fail "the dates were not read in Wine's format"
# Files are named as each system writes them: player\Road.txt on Windows, player/Road.txt here.
grep -qF 'player\Road2.txt' windows.out || fail "the table does not name player\\Road2.txt: $(cat windows.out)"
grep -qF 'player/' windows.out windows.csv windows.err && fail "a Windows output names a file with /"
for output in out err csv svg; do
    sed 's#player\\#player/#g' "windows.$output" | cmp - "linux.$output" || {
        sed 's#player\\#player/#g' "windows.$output" | diff - "linux.$output" | head -n 20 >&2
        fail "the Windows tool's $output differs from the Linux tool's"
    }
done
# The page names the folder it read, in each system's own form.
windows_work=$(printf 'Z:%s' "$work" | tr / '\\')
grep -qF "$windows_work\\player" windows.html || fail "the page does not name $windows_work\\player"
sed -e "s#${windows_work//\\/\\\\}\\\\#${work}/#g" -e 's#player\\#player/#g' windows.html | cmp - linux.html ||
    fail "the Windows tool's page differs from the Linux tool's"
echo "clairdeck-report.exe: the same table, messages, CSV, chart and page as on Linux:"
sed 's/^/  /' windows.out | head -n 12

# --- the Start menu's "Chance report" --------------------------------------------------------
# The default browser is a recorder: it writes the name it was given.
"$WINE" reg add 'HKCR\.html' /ve /d ClairdeckTestPage /f >/dev/null 2>&1
"$WINE" reg add 'HKCR\ClairdeckTestPage\shell\open\command' /ve \
    /d 'C:\windows\system32\cmd.exe /c echo "%1">C:\opened.txt' /f >/dev/null 2>&1
opened=$WINEPREFIX/drive_c/opened.txt
open_report_in() {
    rm -f "$opened"
    (cd "$1" && "$WINE" "$stage/ChanceReport.exe") >"$work/chance-report.log" 2>&1 ||
        fail "ChanceReport.exe ended with status $? in $1"
    for _ in $(seq 100); do [ -s "$opened" ] && break; sleep 0.1; done
    [ -s "$opened" ] || fail "the page was not handed to the browser"
    grep -qi 'chance-report\.html' "$opened" || fail "the browser was given $(cat "$opened")"
    [ -s "$1/chance-report.html" ] || fail "no page in $1"
}
open_report_in "$folder"
grep -q '<h2>No saved sessions yet</h2>' "$folder/chance-report.html" && fail "the page says there is nothing"
grep -q 'Søren' "$folder/chance-report.html" || fail "the page lacks Søren"
mkdir "$work/fresh"
open_report_in "$work/fresh"
grep -q '<h2>No saved sessions yet</h2>' "$work/fresh/chance-report.html" ||
    fail "the page of an empty folder does not say how to get a session"
shot chance-report
echo "PASS: ChanceReport.exe wrote the page in the folder it was started in and opened it"
