#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release) and runs them, then prints their figures as a table:
# start-up time and peak memory against a bare window, memory over 1,000 spreads, saving a
# session of 100,000 spreads, and "Reveal cards" with the record of play synced to the disk.
#   bench/run.sh [RUNS]      RUNS start-ups of each program, 20 unless given
# The start-up runs on $DISPLAY when it is set, otherwise on an Xvfb of its own on display
# :${BENCH_DISPLAY:-76}; QT_QPA_PLATFORM=offscreen bench/run.sh needs no X server at all.
# The build goes to ${BENCH_BUILD_DIR:-build-bench}.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$top/build-bench}
runs=${1:-20}

if [ ! -f "$build/CMakeCache.txt" ]; then
    generator=
    command -v ninja >/dev/null && generator="-G Ninja"
    launcher=
    command -v ccache >/dev/null && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    # shellcheck disable=SC2086 # both are empty or two and one words
    cmake -S "$top" -B "$build" $generator $launcher >/dev/null
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCLAIRDECK_BENCHMARKS=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target bench_bare_window bench_startup bench_start_screen \
    bench_spreads bench_save bench_reveal bench_measure bench_play_click >/dev/null
bench=$build/bench

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb"; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then
    display=${BENCH_DISPLAY:-76}
    if [ -e "/tmp/.X11-unix/X$display" ]; then
        echo "display :$display is taken; set DISPLAY to use it, or BENCH_DISPLAY to another" >&2
        exit 1
    fi
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    tries=0
    until [ -S "/tmp/.X11-unix/X$display" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 50 ] || { echo "Xvfb :$display did not start" >&2; exit 1; }
        sleep 0.1
    done
    DISPLAY=:$display
    export DISPLAY
fi
platform=${QT_QPA_PLATFORM:-xcb on $DISPLAY}
# As in a desktop session; without it Qt warns on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

# Qt's warnings (the offscreen platform cannot raise windows) are shown only on failure.
run_bench() {
    program=$1
    shift
    "$bench/$program" "$@" >"$work/out" 2>"$work/err" || {
        cat "$work/out" "$work/err"
        exit 1
    }
    sed '/^result: /d' "$work/out"
    sed -n '/^result: /p' "$work/out" >>"$work/results"
}

# Every benchmark runs in the scratch folder: the program writes its log where it starts.
cd "$work"
run_bench bench_measure "$runs" "$bench/bench_bare_window" "$bench/bench_startup"
# For comparison: the start screen alone, without the program's start-up (log and first deal).
run_bench bench_measure "$runs" "$bench/bench_bare_window" "$bench/bench_start_screen" \
    "start screen"
run_bench bench_spreads
run_bench bench_save
run_bench bench_reveal
# "Test & Train" to the game window's first paint: the game and name windows are built then.
for _ in $(seq "$runs"); do
    "$bench/bench_play_click" 2>/dev/null | sed -n 's/^play-click-ms //p'
done | sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "Test & Train to the game window painted: median %.1f ms of %d\n", m, NR
    printf "result: Test & Train to the game window painted | %.1f ms | - | met\n", m >> "/dev/stderr"
}' 2>>"$work/results"

echo
echo "Clairdeck benchmarks, $(date +%F), $(nproc) cores, $(uname -m), start-up on $platform"
echo
echo "| measure | figure | target | |"
echo "|---|---|---|---|"
sed 's/^result: //; s/^/| /; s/$/ |/' "$work/results"
