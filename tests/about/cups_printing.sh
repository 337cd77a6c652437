#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Print order" through a real CUPS scheduler to a PDF printer (cups-pdf) set as the default
# printer: each printout delivers exactly one one-page PDF, and a second printout the same
# page; a stopped printer holds the job and prints it once started. Also the printer
# failures the player can meet, each reported and nothing printed: no default printer, a
# print job that cannot be opened, a page that cannot be written whole (a full or unwritable
# temporary folder), a queue that refuses jobs, and no scheduler running.
# The scheduler is a private one on its own socket, so the
# machine's printing setup is neither used nor changed; cups-pdf delivers into its usual
# folder, and the pages this test adds there are removed at the end.
#   cups_printing.sh <print_order_helper>
set -euo pipefail

helper=$1
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/private_cups.sh"
for tool in pdfinfo pdftoppm convert; do
    command -v $tool >/dev/null || fail "$tool (poppler-utils, imagemagick) is missing"
done

work=$(mktemp -d /tmp/clairdeck-cups.XXXXXX)
small_mounted=
locked=
cleanup() {
    [ -z "$small_mounted" ] || umount "$work/small" 2>/dev/null || true
    [ -z "$locked" ] || chattr -i "$work/locked" 2>/dev/null || true
    stop_private_cups
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM # so that a timed-out run still stops its scheduler

start_private_cups
export QT_QPA_PLATFORM=offscreen

echo "-- no printer at all"
"$helper" --expect-error "There is no default printer currently selected." \
    || fail "printing without a default printer"

add_pdf_printer

# Prints once and sets `delivered` to the one PDF this printout added.
print_and_collect() {
    before=$(pdfs_now)
    "$helper" || fail "printing on the PDF printer"
    collect_one
}

# A printout that fails with the given error box: no job stays in the queue, no page arrives.
print_refused() {
    local message=$1
    before=$(pdfs_now)
    "$helper" --expect-error "$message" || fail "the printout did not end with '$message'"
    [ -z "$(lpstat -o 2>/dev/null)" ] || fail "a failed printout left a job: $(lpstat -o)"
    sleep 2
    [ "$(pdfs_now)" = "$before" ] || fail "a failed printout still delivered a page"
}

echo "-- first printout"
print_and_collect
first=$delivered
echo "-- second printout"
print_and_collect
second=$delivered

# cups-pdf redraws the page through Ghostscript, so the pages are compared as pictures.
render() { pdftoppm -r 100 -gray -singlefile "$1" "$2" 2>/dev/null; }
render "$first" "$work/first"
render "$second" "$work/second"
cmp -s "$work/first.pgm" "$work/second.pgm" || fail "the second printout differs from the first"
pdftoppm -r 100 -png -singlefile "$first" cups-order-page 2>/dev/null # for people to look at

# The printer's page carries its ink where Qt's own PDF of the same order does, whose texts
# the printout test checks one by one.
"$helper" --pdf "$work/direct.pdf" || fail "printing to a PDF file"
render "$work/direct.pdf" "$work/direct"
printed=$(convert "$work/first.pgm" -format '%@' info:)
direct=$(convert "$work/direct.pgm" -format '%@' info:)
echo "ink on the printed page: $printed, on the direct PDF: $direct"
box_near "$printed" "$direct" 2 || fail "the printed page's texts stand elsewhere than on the direct PDF"

echo "-- a print job that cannot be opened"
# The job is spooled into the temporary folder first; a missing one stops it at the start.
TMPDIR=$work/missing print_refused "Printer selected is not valid."

# The page is written to the temporary folder before it goes to the queue. When the folder
# fills up while the page is written, or cannot be written at all, nothing is sent.
echo "-- a temporary folder too small for the page"
mkdir "$work/small"
if mount -t tmpfs -o size=12k tmpfs "$work/small" 2>/dev/null; then
    small_mounted=yes
    TMPDIR=$work/small print_refused "Printer selected is not valid."
    umount "$work/small" && small_mounted=
else
    echo "(no tmpfs can be mounted here: not tried)"
fi
echo "-- a temporary folder that cannot be written"
mkdir "$work/locked"
if chattr +i "$work/locked" 2>/dev/null; then
    locked=yes
    TMPDIR=$work/locked print_refused "Printer selected is not valid."
    chattr -i "$work/locked" && locked=
else
    echo "(chattr +i is not permitted here: not tried)"
fi

echo "-- a printer queue that refuses jobs"
cupsreject PDF
print_refused "Printer selected is not valid."
cupsaccept PDF

# A stopped printer still takes jobs and holds them until it is started again: the order is
# on its way, so the player is told nothing, and the page comes out once the printer starts.
echo "-- a stopped printer"
cupsdisable PDF
before=$(pdfs_now)
"$helper" || fail "printing on a stopped printer"
held=$(lpstat -o PDF | wc -l)
[ "$held" -eq 1 ] || fail "the stopped printer holds $held jobs instead of the order"
sleep 2
[ "$(pdfs_now)" = "$before" ] || fail "a stopped printer printed"
cupsenable PDF
collect_one

echo "-- no printing service running"
kill_private_cups
print_refused "There is no default printer currently selected."

echo "PASS: two identical one-page printouts through CUPS; a held job printed once the printer"
echo "started; no default printer, an unopenable job, a page cut short by a full or unwritable"
echo "temporary folder, a refusing queue and no scheduler reported"
