#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web program from these sources with the Qt for WebAssembly that scripts/web-qt.sh
# built, and checks that the folder holds what a web server must serve.
#   build_program.sh <Qt for WebAssembly> <source folder> <build folder>
set -euo pipefail
qt=$1
source=$2
build=$3
# Debian's emcc looks for acorn among Debian's node modules; a node that is not Debian's own
# does not search there. Qt's toolchain finds emscripten through the stand-in beside it.
for modules in /usr/share/nodejs /usr/lib/nodejs; do
    [ -d "$modules/acorn" ] && export NODE_PATH=$modules${NODE_PATH:+:$NODE_PATH}
done
export EMSCRIPTEN=/usr/share/emscripten EMSDK_PYTHON=/usr/bin/python3 EMSDK=$qt/emsdk
"$qt/bin/qt-cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; echo "FAIL: configuring the web program failed"; exit 1; }
cmake --build "$build" -j"$(nproc)"
for file in index.html clairdeck.js clairdeck.css Clairdeck.js Clairdeck.wasm \
        clairdeck-report.js clairdeck-report.wasm QuickHelp.txt CreditCards.txt; do
    [ -f "$build/$file" ] || { echo "FAIL: the web build lacks $file"; exit 1; }
done
ls -l "$build"/*.html "$build"/*.js "$build"/*.wasm
