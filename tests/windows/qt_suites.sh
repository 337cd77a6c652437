#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt Test suites of the program (platform, game, session, about, app, resources), built for
# Windows with the Qt for Windows of scripts/windows-qt.sh and run under Wine on Qt's
# offscreen platform, each in the same fresh Wine prefix.
#   qt_suites.sh <Qt for Windows> <source folder> <build folder>
set -euo pipefail
qt=$1
source=$2
build=$3
screens=$build-screens
work=$(mktemp -d)
cleanup() { stop_wine; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"

"$qt/bin/qt-cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configuring the suites failed"; }
start=$SECONDS
cmake --build "$build" -j"$(nproc)"
echo "built in $((SECONDS - start)) s"
make_wine_prefix
# Wine does not hand variables named QT_* on to Windows programs; the prefix's own
# environment gives the suites the offscreen platform.
"$WINE" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
"$(dirname "$WINE")/wineserver" -w 2>/dev/null || true
start=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --timeout 300 || status=$?
echo "ran under Wine in $((SECONDS - start)) s"
exit $status
