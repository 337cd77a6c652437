#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web program from these sources with the Qt for WebAssembly that scripts/web-qt.sh
# built, installs its site into <build folder>/site as scripts/setup.sh web does, and checks the
# build: the modal boxes' asyncify, the browser's storage and the fonts inside. What the site
# holds is the web.site test's.
#   build_program.sh <Qt for WebAssembly> <source folder> <build folder>
set -euo pipefail
qt=$1
source=$2
build=$3
# shellcheck source=scripts/web-env.sh
. "$source/scripts/web-env.sh" "$qt"
"$qt/bin/qt-cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; echo "FAIL: configuring the web program failed"; exit 1; }
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/site"
cmake --install "$build" --prefix "$build/site" >"$build.install.log" 2>&1 \
    || { cat "$build.install.log"; echo "FAIL: installing the site failed"; exit 1; }
# Asyncify lets a handler wait on a message box; the folder is IndexedDB's (IDBFS).
grep -q asyncify_start_unwind "$build/Clairdeck.js" || { echo "FAIL: Clairdeck is built without asyncify"; exit 1; }
grep -q IDBFS "$build/Clairdeck.js" || { echo "FAIL: Clairdeck.js has no IDBFS"; exit 1; }
# The fonts are compiled in from the resource list the build made.
fonts=$(find "$build" -name 'clairdeck_fonts.qrc' | head -n1)
for font in LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular LiberationSerif-Bold EBGaramond12-Regular; do
    grep -q "alias=\"$font\.[ot]tf\"" "$fonts" || { echo "FAIL: the program does not bring $font ($fonts)"; exit 1; }
done
ls -l "$build/site"
echo "gzipped: $(gzip -9c "$build/site/Clairdeck.wasm" | wc -c) bytes of WebAssembly, $(gzip -9c "$build/site/Clairdeck.js" | wc -c) of script"
