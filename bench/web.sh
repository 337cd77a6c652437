#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web program and the web benchmarks (Release) with the Qt for WebAssembly of
# scripts/web-qt.sh, and measures the program against a bare window in a headless Chromium.
#   bench/web.sh [RUNS]      RUNS page loads of each, 10 unless given
# BENCH_WEB_QT=FOLDER measures on another Qt for WebAssembly than scripts/web-qt.sh's (an
# older one, for a before-and-after; give BENCH_WEB_BUILD_DIR a folder of its own then).
# The build goes to ${BENCH_WEB_BUILD_DIR:-build-bench-web}, its site (the program's with the
# two benchmarks beside it) to its site folder.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_WEB_BUILD_DIR:-$top/build-bench-web}
runs=${1:-10}

qt=${BENCH_WEB_QT:-$("$top/scripts/web-qt.sh" | tail -n1)}
for modules in /usr/share/nodejs /usr/lib/nodejs; do
    [ -d "$modules/acorn" ] && NODE_PATH=$modules${NODE_PATH:+:$NODE_PATH} && export NODE_PATH
done
export EMSCRIPTEN=/usr/share/emscripten EMSDK_PYTHON=/usr/bin/python3 EMSDK="$qt/emsdk"
"$qt/bin/qt-cmake" -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCLAIRDECK_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null
# Served from its site, as the program is published.
rm -rf "$build/site"
cmake --install "$build" --prefix "$build/site" >/dev/null
node "$top/bench/web_bench.mjs" "$build/site" "$runs"
