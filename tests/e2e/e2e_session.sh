#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the road of one session in the real program, under an X server of its own, with real
# mouse and key events: "Test & Train", a name, two spreads guessed and revealed, Exit, "Yes",
# a session name, "Save"; then checks the saved session byte for byte, the record of play's
# lines and their chain, and that "Exit" on the start screen ends the program. The session is
# played in a folder whose name is not text (a byte of another encoding), renamed while the
# program runs. A second start in the same folder while the first runs is refused and leaves
# the first session whole; after a kill the folder is taken over, and so is an empty lock; a
# lock of another computer is a question; a folder or a link where the lock goes is named and
# the start ends; a read-only folder holding a lock still starts. The clock is stopped from
# outside, so every deal sees the same millisecond and the cards, the time and the date are
# known.
#
# Usage: e2e_session.sh <Clairdeck executable> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or faketime is missing.
set -euo pipefail

program=$(readlink -f "$1")
screens=${2:-$PWD/screens}

for tool in Xvfb xdotool faketime; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

frozen_at='2026-12-15 14:03:27' # read as universal time: TZ=UTC below
seed_ms=$(( (14 * 3600 + 3 * 60 + 27) * 1000 ))
player=Anna
session=Road

work=$(mktemp -d)
xvfb_pid=
program_pid=
immutable=
cleanup() {
    [[ -n $immutable ]] && chattr -i "$immutable" 2>/dev/null || true
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/program.log ]] && cat "$work/program.log" >&2
    shot failure
    exit 1
}

# --- an X server on a free display -------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

rm -rf "$screens"
mkdir -p "$screens"
step=0
shot() {
    step=$((step + 1))
    if command -v import >/dev/null; then
        import -window root "$screens/$(printf %02d "$step")-$1.png" 2>/dev/null || true
    fi
}

# --- the cards every deal gives at the stopped clock -------------------------------------
source "$(dirname "${BASH_SOURCE[0]}")/../support/play_by_clicks.sh"
deal_at "$seed_ms"
echo "cards dealt at $frozen_at: ${cards[*]}"

# --- the program, in a fresh folder, with the clock stopped ------------------------------
# In a sanitizer build, libfaketime is preloaded ahead of the sanitizer's runtime, and the X
# keyboard library reads past a string end that strict string checks report; neither is ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:strict_string_checks=0"
latin1_folder=$work/spil-$'\xe6'
mkdir "$latin1_folder"
cd "$latin1_folder"
LC_ALL=C TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 \
    faketime -f "$frozen_at" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits for the program with this process id to end, within 10 s; sets ended_with to its status.
wait_for_end() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "$2"
    ended_with=0
    wait "$1" || ended_with=$?
}

wait_for_window "$start_caption"
shot start-screen
press_test_and_train shot

wait_for_window "$game_caption"
wait_for_window Name
wait_until_gone "$start_caption"
shot name-window
click_name_box
xdotool type --delay 20 "$player"
xdotool key Return
wait_until_gone Name
no_message_box

wait_for_window "$game_caption"
guess_spread 2
shot spread-1-guessed
reveal
sleep 0.5
no_message_box
shot spread-1-revealed

# A second start in the same folder touches nothing: it says so and ends, and the first
# program's session goes on with its log whole.
second_log=$work/second.log
"$program" >"$second_log" 2>&1 &
second_pid=$!
wait_for_window Clairdeck
shot second-start
xdotool key Return
wait_for_end "$second_pid" "the second program did not end"
((ended_with == 1)) || fail "the second program ended with status $ended_with, not 1"
[[ $(cat mid.cdk) == $'1 Score: 40 %\r' ]] || fail "the second start changed the log: $(od -c mid.cdk)"
wait_for_window "$game_caption"
new_spread
guess_spread 1
reveal
sleep 0.5
no_message_box
shot spread-2-revealed

# Renamed while the program runs: the session is saved where the folder is now.
mv "$latin1_folder" "$work/spil-"$'\xf8'
exit_game
wait_for_window 'Save session\?'
shot save-question
click_yes
wait_for_window 'Save session\.\.\.'
wait_until_gone 'Save session\?'
click_session_name_box
xdotool type --delay 20 "$session"
shot session-name
click_save
wait_until_gone 'Save session\.\.\.'
wait_until_gone "$game_caption"
wait_for_window "$start_caption"
no_message_box
shot saved-back-at-start

expected=$work/expected.txt
printf '1 Score: 40 %%\r\n2 Score: 20 %%\r\n\r\n%s has scored 30 %% overall. Time: 14:03:27. Date 12/15/26.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' \
    "$player" >"$expected"
[[ -f $work/spil-$'\xf8'/$session.txt ]] || fail "no saved session $session.txt in the renamed folder"
if ! cmp "$expected" "$session.txt"; then
    echo "expected:" >&2; od -c "$expected" >&2
    echo "saved:" >&2; od -c "$session.txt" >&2
    fail "the saved session differs"
fi

# The record of play holds both spreads with the cards dealt (at 14:03:27.000 every deal gives
# 2 1 4 4 4, as the session suites know) and the guesses made, and the save with the saved
# file's SHA-256; every line is chained to the one before it.
[[ ${cards[*]} == '2 1 4 4 4' ]] || fail "the deal at $frozen_at is ${cards[*]}, not 2 1 4 4 4"
[[ -f played.cdk ]] || fail "no record played.cdk"
at='2026-12-15T14:03:27.000Z'
tab=$'\t'
expected_record=(
    "clairdeck-record${tab}1"
    "spread${tab}$at${tab}$at${tab}1${tab}$player${tab}21444${tab}21000${tab}40"
    "spread${tab}$at${tab}$at${tab}2${tab}$player${tab}21444${tab}22000${tab}20"
    "saved${tab}$at${tab}$at${tab}$player${tab}$session${tab}$(sha256sum <"$session.txt" | cut -d' ' -f1)"
)
previous=$(printf '0%.0s' $(seq 64))
lines=0
while IFS= read -r line; do
    [[ $line == *$'\r' ]] || fail "record line $((lines + 1)) does not end with CR LF"
    line=${line%$'\r'}
    text=${line%"$tab"*}
    hash=${line##*"$tab"}
    [[ $text == "${expected_record[lines]:-}" ]] ||
        fail "record line $((lines + 1)) is \"$text\", not \"${expected_record[lines]:-}\""
    [[ $hash == $(printf '%s\t%s' "$previous" "$text" | sha256sum | cut -d' ' -f1) ]] ||
        fail "record line $((lines + 1)) does not chain to the line before it"
    previous=$hash
    lines=$((lines + 1))
done <played.cdk
((lines == ${#expected_record[@]})) || fail "the record holds $lines lines, not ${#expected_record[@]}"

# "Exit" on the start screen ends the program.
press_start_exit shot
wait_for_end "$program_pid" "the program did not end on Exit"
program_pid=
((ended_with == 0)) || fail "the program ended with status $ended_with"
# A program that was killed leaves its lock behind; the next start takes the folder over.
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "$start_caption"
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
[[ -e .clairdeck.lock ]] || fail "the killed program left no lock to take over"
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "$start_caption"
no_message_box
shot started-after-a-kill
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

# A lock left by a program on another computer (a network home, a USB stick): whether that
# program still runs cannot be seen from here, so the start asks. "No, quit", which Enter
# chooses, ends it touching nothing; "Yes, start here" takes the folder over.
other_computer_lock=$'4242\nClairdeck\nLAB-07\n0123456789abcdef0123456789abcdef\nfedcba98-7654-3210-fedc-ba9876543210\n'
# The program's files in the folder (the test's logs lie there too).
folder_state() {
    find . -maxdepth 1 -type f ! -name '*.log' -printf '%f %s %T@\n' | sort
    md5sum .clairdeck.lock mid.cdk
}
printf '%s' "$other_computer_lock" >.clairdeck.lock
printf '1 Score: 40 %%\r\n' >mid.cdk
before=$(folder_state)
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window Clairdeck
shot lock-of-another-computer
xdotool key Return
wait_for_end "$program_pid" "the program did not end on \"No, quit\""
program_pid=
((ended_with == 1)) || fail "\"No, quit\" ended the program with status $ended_with, not 1"
[[ $(folder_state) == "$before" ]] || fail "\"No, quit\" changed the folder"
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window Clairdeck
xdotool key shift+Tab Return
wait_for_window "$start_caption"
no_message_box
shot started-after-yes-start-here
[[ $(head -n 1 .clairdeck.lock) == "$program_pid" ]] || fail "the folder was not taken over"
[[ ! -s mid.cdk ]] || fail "the start after \"Yes, start here\" did not empty the log"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

# A lock that names no program (a power cut between making the file and writing it) is taken
# over without a word. A folder or a link where the lock goes is no lock: the start says so,
# naming it, and ends touching nothing, neither the log nor what the link points to.
: >.clairdeck.lock
touch -d '1 hour ago' .clairdeck.lock
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "$start_caption"
no_message_box
shot started-over-an-empty-lock
[[ $(head -n 1 .clairdeck.lock) == "$program_pid" ]] || fail "the empty lock was not taken over"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
# Every entry of the folder, links and folders as themselves, with its time, when the file a
# link points to was last read, and the log's bytes.
lock_place_state() {
    stat -c '%n read %X' notes.txt
    find . -maxdepth 1 ! -name '*.log' -printf '%f %y %s %T@\n' | sort
    md5sum mid.cdk
}
printf 'notes of the player\n' >notes.txt
touch -d '2026-01-02 03:04:05' notes.txt
for obstruction in folder link; do
    rm -rf .clairdeck.lock
    if [[ $obstruction == folder ]]; then mkdir .clairdeck.lock; else ln -s notes.txt .clairdeck.lock; fi
    printf '1 Score: 40 %%\r\n' >mid.cdk
    before=$(lock_place_state)
    "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for_window Clairdeck
    shot "lock-place-holds-a-$obstruction"
    xdotool key Return
    wait_for_end "$program_pid" "the program did not end after the $obstruction was named"
    program_pid=
    ((ended_with == 1)) || fail "the start over a $obstruction ended with status $ended_with, not 1"
    [[ $(lock_place_state) == "$before" ]] ||
        fail "the start over a $obstruction changed the folder: $(diff <(echo "$before") <(lock_place_state))"
done
[[ $(cat notes.txt) == 'notes of the player' ]] || fail "the file the link points to was changed"
rm -rf .clairdeck.lock notes.txt

# In a folder without write access no lock can be made or removed, and nothing written: a
# dead program's lock of this computer, or another computer's once the player says it has
# ended, leaves the start as in any such folder, with the log's error reported first. A
# program running on this computer still keeps the folder.
immutable=$work/read-only
mkdir "$immutable"
cd "$immutable"
"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "$start_caption"
rm mid.cdk
if chattr +i "$immutable" 2>/dev/null; then
    "$program" >"$second_log" 2>&1 &
    second_pid=$!
    wait_for_window Clairdeck
    shot read-only-folder-second-start
    xdotool key Return
    wait_for_end "$second_pid" "the second program in the read-only folder did not end"
    ((ended_with == 1)) || fail "the second start in the read-only folder ended with $ended_with"
    kill -KILL "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    for lock_left in this-computer another-computer; do
        if [[ $lock_left == another-computer ]]; then
            chattr -i "$immutable"
            printf '%s' "$other_computer_lock" >.clairdeck.lock
            chattr +i "$immutable"
        fi
        before=$(find . -maxdepth 1 -printf '%f %s %T@\n' | sort)
        "$program" >>"$work/program.log" 2>&1 &
        program_pid=$!
        wait_for_window Clairdeck
        if [[ $lock_left == another-computer ]]; then
            shot read-only-folder-question
            question=$window_id
            xdotool key shift+Tab Return
            # The next box may stand before the question's window is seen to go.
            for _ in $(seq 100); do
                find_windows Clairdeck
                [[ -n $found && $found != "$question" ]] && break
                sleep 0.1
            done
            wait_for_window Clairdeck
        fi
        shot "read-only-folder-$lock_left-file-access-denied"
        xdotool key Return
        wait_for_window "$start_caption"
        no_message_box
        [[ $(find . -maxdepth 1 -printf '%f %s %T@\n' | sort) == "$before" ]] ||
            fail "the start in the read-only folder changed it"
        kill "$program_pid"
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    done
    chattr -i "$immutable"
else
    echo "chattr +i is not permitted here: the read-only folder is left out"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
fi
immutable=
cd "$work"

echo "PASS: $session.txt saved byte for byte and the record's lines chained, a second start in the folder refused, a killed"
echo "program's folder and an empty lock taken over, another computer's lock asked about, a"
echo "folder and a link in the lock's place named, a read-only folder"
echo "started; screenshots in $screens"
