#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the AppStream metadata pass the desktop's own validators, name the same
# application id, and the icon they name exists at every size of the icon theme.
#   desktop_files.sh <source-dir>
# Skipped (77) without desktop-file-validate or appstreamcli.
set -euo pipefail
src=$1
id=example.clairdeck.Clairdeck
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
fail() { echo "FAIL: $*"; exit 1; }

desktop=$src/resources/$id.desktop
metainfo=$src/resources/$id.metainfo.xml
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"

# desktop-file-validate exits 0 on hints and warnings too: any output is a finding.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

# appstreamcli fails on errors and warnings; infos and pedantic notes are shown, not failed.
appstreamcli validate --no-net --pedantic "$metainfo"

grep -qx "  <id>$id</id>" "$metainfo" || fail "metadata id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "metadata does not launch $id.desktop"
grep -q "setDesktopFileName(QStringLiteral(\"$id\"))" "$src/app/main.cpp" \
    || fail "the program does not name its desktop entry $id"

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
    file=$src/resources/pictures/hicolor/${size}x$size/apps/$icon.png
    [ -f "$file" ] || fail "no $size px icon $file"
done
[ -f "$src/resources/pictures/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
for tool in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop"); do
    [ "$tool" = clairdeck ] || fail "menu entry runs $tool, not the clairdeck command"
done
echo "desktop entry and metadata are valid"
