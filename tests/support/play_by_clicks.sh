# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that play the real program with X input (xdotool): finding its windows
# by caption, and where its controls lie in them. The caller defines `fail`.

# The cards every deal gives when the clock stands at `seed_ms` milliseconds after midnight.
# The generator: state = state * 134775813 + 1 (mod 2^32), draw = high 32 bits of state * 5.
deal_at() {
    local state=$1
    cards=()
    for _ in 1 2 3 4 5; do
        state=$(( (state * 134775813 + 1) & 0xFFFFFFFF ))
        cards+=($(( (state * 5) >> 32 )))
    done
}

# The ids of the visible windows with exactly this caption, one a line, in `found`. A window
# that vanishes while xdotool looks at it (Wine makes and drops short-lived ones) ends the
# search with an X error (BadWindow) instead of an answer; the search is then made again.
find_windows() {
    local output
    for _ in $(seq 100); do
        output=$(xdotool search --onlyvisible --name "^$1\$" 2>&1) || true
        if ! grep -qv '^[0-9]*$' <<<"$output"; then
            found=$output
            return 0
        fi
        sleep 0.05
    done
    fail "searching for window \"$1\" kept failing: $output"
}

# Waits (up to $2 seconds, 20 by default) for the visible window with exactly this caption
# and sets WX, WY to its top left and window_id to it.
wait_for_window() {
    local deadline=$((SECONDS + ${2:-20})) geometry
    while :; do
        find_windows "$1"
        if [[ -n $found ]]; then
            window_id=$(head -n 1 <<<"$found")
            # It may vanish before its geometry is read: then it is looked for again.
            if geometry=$(xdotool getwindowgeometry --shell "$window_id" 2>/dev/null); then
                eval "$(sed 's/^/W/' <<<"$geometry")"
                return 0
            fi
        fi
        ((SECONDS < deadline)) || fail "window \"$1\" did not appear"
        sleep 0.1
    done
}
wait_until_gone() {
    for _ in $(seq 150); do
        find_windows "$1"
        [[ -z $found ]] && return 0
        sleep 0.1
    done
    fail "window \"$1\" did not go away"
}
# No message box (captioned with the application title) may stand on the screen.
no_message_box() {
    find_windows Clairdeck
    [[ -z $found ]] || fail "an unexpected message box is open"
}
# Moves the pointer to a point of the window last waited for, in its client coordinates.
point_at() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)); }
click_at() { point_at "$1" "$2"; xdotool click 1; }

start_caption='Clairdeck 1\.0'
game_caption='Clairdeck 1\.0\.\.\.'

# Start screen: the words lie on a panel at 2, 2; each lights up under the pointer, and the
# press reaches the lit twin lying on top. Pass "shot" to take a screenshot while it is lit.
over_start_background() { point_at 60 300; }
press_test_and_train() {
    over_start_background
    point_at $((2 + 192 + 58)) $((2 + 121 + 15))
    sleep 0.3
    [ "${1:-}" = shot ] && shot test-and-train-lit
    xdotool click 1
}
press_start_exit() {
    over_start_background
    point_at $((2 + 318 + 24)) $((2 + 183 + 13))
    sleep 0.3
    [ "${1:-}" = shot ] && shot exit-lit
    xdotool click 1
}
click_name_box() { click_at $((2 + 40 + 92)) $((2 + 50 + 10)); }

# Game window: everything lies on a panel at 2, 2.
first_button_left=(56 198 344 490 634)
first_button_top=(298 296 294 292 290)
die_dx=(0 57 29 0 57)
die_dy=(0 0 50 100 100)
guess() { # card 1..5, symbol code 0..4: the centre of that 46 x 43 button
    local k=$(($1 - 1)) j=$2
    click_at $((2 + first_button_left[k] + die_dx[j] + 23)) $((2 + first_button_top[k] + die_dy[j] + 21))
}
# Guesses the first $1 cards right and the others wrong.
guess_spread() {
    for k in 1 2 3 4 5; do
        local dealt=${cards[k - 1]}
        if ((k <= $1)); then guess "$k" "$dealt"; else guess "$k" $(((dealt + 1) % 5)); fi
    done
}
reveal() { click_at $((2 + 457 + 43)) $((2 + 492 + 12)); }
new_spread() { click_at $((2 + 572 + 37)) $((2 + 492 + 12)); }
exit_game() { click_at $((2 + 679 + 37)) $((2 + 492 + 12)); }

# The save question and the session-name window.
click_yes() { click_at $((2 + 56 + 37)) $((2 + 93 + 12)); }
click_session_name_box() { click_at $((2 + 50 + 60)) $((2 + 29 + 10)); }
click_save() { click_at $((2 + 29 + 37)) $((2 + 66 + 12)); }
