#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Print order" in the Windows program under Wine, through Qt's Windows print engine: Wine's
# spooler hands the page to a private CUPS scheduler with a PDF printer (cups-pdf). Without a
# printer the player is told "There is no default printer currently selected."; with the PDF
# printer as the default, one printout delivers one one-page PDF whose texts stand where Qt's
# own PDF of the same order has them; a queue that refuses the job gives "Printer selected is
# not valid." and no page. The order is filled and printed by the test helper
# (print_order_helper.exe) on the windows platform, on an X server of its own.
#
# Usage: printing_under_wine.sh <print_order_helper.exe> [screenshot folder]
# Exits 77 (skipped) without root, CUPS, cups-pdf, Wine, Xvfb or xdotool.
set -euo pipefail

helper=$(readlink -f "$1")
screens=$(readlink -f "${2:-$PWD/screens-printing}")
skip() { echo "SKIP: $*"; exit 77; }
work=$(mktemp -d /tmp/clairdeck-wine-print.XXXXXX)
cleanup() { stop_wine; stop_private_cups; rm -rf "$work"; }
trap cleanup EXIT
trap 'exit 1' INT TERM
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../about/private_cups.sh"
for tool in pdftoppm convert; do
    command -v $tool >/dev/null || fail "$tool (poppler-utils, imagemagick) is missing"
done

start_private_cups
start_x_server
make_wine_prefix
cd "$work"
helper_says() { "$WINE" "$helper" "$@" >>"$work/helper.log" 2>&1; }

echo "-- no printer at all"
helper_says --expect-error "There is no default printer currently selected." ||
    fail "printing without a default printer"

echo "-- the PDF printer as the default"
add_pdf_printer
before=$(pdfs_now)
helper_says || fail "printing on the PDF printer"
collect_one
pdftoppm -r 100 -gray -singlefile "$delivered" "$work/printed" 2>/dev/null
mkdir -p "$screens"
pdftoppm -r 100 -png -singlefile "$delivered" "$screens/wine-order-page" 2>/dev/null

# The texts stand where Qt's PDF writer puts them for the same order under Wine.
helper_says --pdf 'C:\direct.pdf' || fail "printing to a PDF file"
pdftoppm -r 100 -gray -singlefile "$WINEPREFIX/drive_c/direct.pdf" "$work/direct" 2>/dev/null
printed=$(convert "$work/printed.pgm" -format '%@' info:)
direct=$(convert "$work/direct.pgm" -format '%@' info:)
echo "ink on the printed page: $printed, on the direct PDF: $direct"
box_near "$printed" "$direct" 4 || fail "the printed page's texts stand elsewhere than on the direct PDF"
# A queue that refuses jobs: Wine's spooler takes the page, its port cannot hand it to CUPS,
# and the engine's EndDoc fails; the player is told as on Linux, and nothing comes out.
echo "-- the PDF printer refusing jobs"
cupsreject PDF
before=$(pdfs_now)
helper_says --expect-error "Printer selected is not valid." ||
    fail "a job the queue refused did not end in 'Printer selected is not valid.'"
sleep 1
[ "$(pdfs_now)" = "$before" ] || fail "a refused job printed"
cupsaccept PDF

echo "PASS: no default printer reported; one one-page printout through Wine's spooler and CUPS,"
echo "laid out as Qt's own PDF; a refused job reported; the page is $screens/wine-order-page.png"
