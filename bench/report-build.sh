#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the chance report's benchmarks share (bench/report.sh, bench/record.sh), sourced after
# they set `top`, `build` and `runs`:
#   build_report [CMAKE_ARGS...] -- TARGETS...   configures $build for Release and builds TARGETS
#   measure NAME COMMAND...                      RUNS runs; prints "NAME seconds MiB", the medians
#   print_figures FILE                           those lines as a table, with the ratio to the
#                                                first line's seconds (`cat`'s)
# `measure` writes its scratch files into $work, which the caller makes and removes.

build_report() {
    local arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        arguments+=("$1")
        shift
    done
    shift
    if [ ! -f "$build/CMakeCache.txt" ]; then
        local generator=
        command -v ninja >/dev/null && generator="-G Ninja"
        # shellcheck disable=SC2086 # empty or two words
        cmake -S "$top" -B "$build" $generator >/dev/null
    fi
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${arguments[@]}" \
        >/dev/null
    cmake --build "$build" -j2 --target "$@" >/dev/null
}

measure() {
    local name=$1
    shift
    : >"$work/times"
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %M' -o "$work/one" "$@" >/dev/null 2>"$work/stderr" \
            || [ $? -eq 1 ] || { cat "$work/stderr" >&2; exit 1; }
        cat "$work/one" >>"$work/times"
    done
    python3 - "$name" "$work/times" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[2]) if line.strip()]
print(sys.argv[1], statistics.median(float(r[0]) for r in rows),
      statistics.median(int(r[1]) for r in rows) / 1024)
PY
}

print_figures() {
    python3 - "$1" <<'PY'
import sys
rows = [line.split() for line in open(sys.argv[1])]
cat = float(rows[0][1])
width = max(len(name) for name, _, _ in rows) + 1
print(f"{'':{width}} {'seconds':>8} {'x cat':>6} {'peak MiB':>9}")
for name, seconds, mib in rows:
    ratio = float(seconds) / cat if cat else float("inf")
    print(f"{name:{width}} {float(seconds):8.2f} {ratio:6.2f} {float(mib):9.1f}")
PY
}
