#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Asks the Windows program for its version and gives it an unknown option (both answered in a
# message box), then plays one session of it under Wine, on an X server of its own, with real
# mouse and key events: "Test & Train", the name "Søren" (pasted: typed letters outside the
# US keymap do not reach Wine), Reveal with a card unguessed (the message is read with
# Ctrl+C, as Windows message boxes allow), two spreads guessed and revealed, Exit, "Yes", a
# session name that exists (refused), another one, "Save"; then compares the saved file byte
# for byte: the name in code page 1252, lines ending in CR LF, the time and date in the Wine
# user's regional formats (en-US). The clock is stopped from outside, so the cards, the time
# and the date are known. Help texts and the order form are left to the Linux tests.
#
# Usage: play_under_wine.sh <Clairdeck.exe> [screenshot folder]
# Exits 77 (skipped) when Wine, Xvfb, xdotool, xclip or faketime is missing.
set -euo pipefail

program=$(readlink -f "$1")
screens=$(readlink -f "${2:-$PWD/screens}")
for tool in xclip faketime; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() { stop_wine; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"

frozen_at='2026-12-15 14:03:27' # read as universal time: TZ=UTC below
seed_ms=$(( (14 * 3600 + 3 * 60 + 27) * 1000 ))
player='Søren'
taken=Road
session=Road2

start_x_server
make_wine_prefix

deal_at "$seed_ms"
echo "cards dealt at $frozen_at: ${cards[*]}"

folder=$work/player
mkdir -p "$folder"
cp "$(dirname "$program")"/QuickHelp.txt "$(dirname "$program")"/CreditCards.txt "$folder/" 2>/dev/null || true
printf 'an older session\r\n' >"$folder/$taken.txt"

# The text of the message box on top, copied with Ctrl+C, then the box closed with Return.
read_message_box() {
    wait_for_window Clairdeck
    xdotool windowfocus --sync "$window_id" 2>/dev/null || true
    printf '' | xclip -selection clipboard
    xdotool key ctrl+c
    sleep 0.5
    message=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | sed -n 4p)
    shot "message"
    xdotool key Return
    wait_until_gone Clairdeck
}

# The command line's answers come in a message box, the program having no console: the
# version, and an option it does not know refused with status 2.
answer() { # <status> <the box's first line> <argument>
    local status=0
    "$WINE" "$program" "$3" >"$work/answer.log" 2>&1 &
    local pid=$!
    read_message_box
    wait "$pid" || status=$?
    [ "$message" = "$2" ] || fail "$3: the box said \"$message\""
    [ "$status" = "$1" ] || fail "$3: the program ended with status $status, not $1"
}
answer 0 "Clairdeck 1.0.0" --version
answer 2 'Clairdeck: unknown option "--bogus"' --bogus

cd "$folder"
TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "$frozen_at" "$WINE" "$program" \
    >"$work/program.log" 2>&1 &
program_pid=$!

wait_for_window "$start_caption" 60
shot start-screen
press_test_and_train

wait_for_window Name
shot name-window
click_name_box
printf '%s' "$player" | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.3
shot name-pasted
xdotool key Return
wait_until_gone Name
no_message_box

wait_for_window "$game_caption"
guess 1 "${cards[0]}"
guess 2 "${cards[1]}"
reveal
read_message_box
[ "$message" = "Please enter guess for third card." ] || fail "the missing guess said \"$message\""
wait_for_window "$game_caption"
guess_spread 2
shot spread-1-guessed
reveal
sleep 0.5
no_message_box
shot spread-1-revealed
new_spread
guess_spread 1
reveal
sleep 0.5
no_message_box
shot spread-2-revealed

exit_game
wait_for_window 'Save session\?'
click_yes
wait_for_window 'Save session\.\.\.'
click_session_name_box
xdotool type --delay 30 "$taken"
shot session-name-taken
click_save
read_message_box
[ "$message" = "Session $taken exists. Please find another name, or delete old session." ] ||
    fail "the refused save said \"$message\""
[ "$(cat "$taken.txt")" = $'an older session\r' ] || fail "the refused save changed $taken.txt"
wait_for_window 'Save session\.\.\.'
click_session_name_box
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "$session"
click_save
wait_until_gone 'Save session\.\.\.'
wait_for_window "$start_caption"
shot saved-back-at-start

expected=$work/expected.txt
{
    printf '1 Score: 40 %%\r\n2 Score: 20 %%\r\n\r\n'
    printf '%s has scored 30 %% overall. Time: 2:03:27 PM. Date 12/15/2026.\r\n' \
        "$(printf '%s' "$player" | iconv -f UTF-8 -t CP1252)"
    printf '\r\nPrintet by Clairdeck 1.0.\r\n'
} >"$expected"
[ -f "$session.txt" ] || fail "no saved session $session.txt"
if ! cmp "$expected" "$session.txt"; then
    echo "expected:" >&2; od -c "$expected" >&2
    echo "saved:" >&2; od -c "$session.txt" >&2
    fail "the saved session differs"
fi

# "Exit" on the start screen ends the program.
press_start_exit
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on Exit"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: $session.txt saved byte for byte under Wine (\"Søren\" in code page 1252, CR LF,"
echo "en-US time and date); the missing guess and the taken name were told; screenshots in $screens"
