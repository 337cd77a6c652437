#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop: started under a headless Wayland compositor of its own
# (weston, drawing with pixman) through Qt's Wayland platform, its start screen must appear.
# weston's screenshooter (which needs --debug) takes the screen, and the start screen's black
# picture with its golden lettering must be on it.
#
# Usage: wayland_start.sh <Clairdeck executable> <folder of the help texts> [screenshot folder]
# Exits 77 (skipped) when weston, Qt's Wayland platform or ImageMagick is missing.
set -euo pipefail

program=$(readlink -f "$1")
texts=$(readlink -f "$2")
screens=$(readlink -f "${3:-$PWD/screens-wayland}")
for tool in weston weston-screenshooter convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"
    exit 77
fi

work=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in weston program; do
        [ -s "$work/$log.log" ] && { echo "--- $log:" >&2; tail -n 20 "$work/$log.log" >&2; }
    done
    exit 1
}

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY
socket=clairdeck-$$
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" \
    --width=1024 --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
export WAYLAND_DISPLAY=$socket

mkdir "$work/player"
cp "$texts/QuickHelp.txt" "$texts/CreditCards.txt" "$work/player/"
(cd "$work/player" && QT_QPA_PLATFORM=wayland exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

# The start screen is up when the screen shows its black picture.
rm -rf "$screens"
mkdir -p "$screens"
black=0
for attempt in $(seq 30); do
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended under Wayland"
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) >>"$work/screenshooter.log" 2>&1 || continue
    shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] || continue
    cp "$shot" "$screens/start-screen.png"
    black=$(convert "$shot" -fill white +opaque '#000000' -format '%[fx:1-mean]' info:)
    awk -v b="$black" 'BEGIN { exit !(b > 0.12) }' && break
done
awk -v b="$black" 'BEGIN { exit !(b > 0.12) }' ||
    fail "no start screen on the Wayland screen (black share $black; $screens/start-screen.png)"
golden=$(convert "$screens/start-screen.png" -fuzz 25% -fill white +opaque '#e0a030' \
    -format '%[fx:1-mean]' info:)
awk -v g="$golden" 'BEGIN { exit !(g > 0.001) }' || fail "the start screen has no lettering"
echo "PASS: the start screen appeared under weston through Qt's Wayland platform" \
    "(black share $black, golden share $golden); $screens/start-screen.png"
