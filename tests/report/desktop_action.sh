#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's "Chance report" action, run from an installation as a fresh player whose
# home holds nothing yet. xdg-open is a stub on PATH that records what it was asked to open:
# no browser of the machine is started.
#   desktop_action.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
entries=("$work"/usr/share/applications/*.desktop)
[ -f "${entries[0]}" ] || fail "no desktop entry installed"
entry=${entries[0]}
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
grep -qx 'Actions=chance-report;' "$entry" || fail "the entry does not list the action"
action=$(sed -n '/^\[Desktop Action chance-report\]$/,/^\[/p' "$entry")
grep -qx 'Name=Chance report' <<<"$action" || fail "the action is not named \"Chance report\""
exec_line=$(sed -n 's/^Exec=//p' <<<"$action")
[ -n "$exec_line" ] || fail "the action has no Exec line"

mkdir "$work/stub"
cat >"$work/stub/xdg-open" <<'STUB'
#!/bin/sh
echo "$1" >>"$OPENED_LOG"
cp "$1" "$OPENED_COPY"
STUB
chmod +x "$work/stub/xdg-open"

home="$work/home/fresh-player"
folder="$home/.local/share/clairdeck"
run_action() {
    # Desktop environments run Exec with the user's environment; field codes are none here.
    env -i HOME="$home" PATH="$work/stub:$work/usr/games:$work/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 \
        OPENED_LOG="$work/opened.log" OPENED_COPY="$work/opened.html" \
        sh -c "$exec_line"
}

# A fresh player: no folder, no sessions. The page says so kindly and is opened.
run_action 2>"$work/err" || fail "the action failed for a fresh player: $(cat "$work/err")"
[ "$(cat "$work/opened.log")" = "$folder/chance-report.html" ] \
    || fail "opened $(cat "$work/opened.log"), not the page in the player's folder"
grep -q '<h2>No saved sessions yet</h2>' "$work/opened.html" \
    || fail "the page for a fresh player does not say there are no sessions yet"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the player's folder is not private"

# After a saved session the page has the verdict, and is opened again.
printf '1 Score: 40 %%\r\n2 Score: 20 %%\r\n\r\nAnna has scored 30 %% overall. Time: 14:03:27. Date 12/03/2026.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' \
    >"$folder/Monday.txt"
run_action 2>"$work/err" || fail "the action failed with one saved session: $(cat "$work/err")"
[ "$(wc -l <"$work/opened.log")" -eq 2 ] || fail "the page was not opened the second time"
grep -q '<h2>Verdict</h2>' "$work/opened.html" || fail "the page has no verdict"
grep -q 'Anna' "$work/opened.html" || fail "the page does not name the player"

# A page that cannot be written is not opened, and the action fails.
rm "$folder/chance-report.html"
mkdir "$folder/chance-report.html"
if run_action 2>"$work/err"; then fail "the action succeeded though the page could not be written"; fi
[ "$(wc -l <"$work/opened.log")" -eq 2 ] || fail "a page that was not written was opened"
grep -q 'cannot be written' "$work/err" || fail "no reason given: $(cat "$work/err")"
echo "PASS: the Chance report action writes the page into $folder and opens it"
