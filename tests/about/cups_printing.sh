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

[ "$(id -u)" -eq 0 ] || skip "starting a CUPS scheduler needs root"
command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "CUPS is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf printer driver is not installed"
for tool in pdfinfo pdftoppm convert; do
    command -v $tool >/dev/null || fail "$tool (poppler-utils, imagemagick) is missing"
done

work=$(mktemp -d /tmp/clairdeck-cups.XXXXXX)
chmod 755 "$work" # the scheduler's filters run as the lp user
mkdir -p "$work"/{conf,spool/tmp,cache,state,log}
cupsd_pid=
small_mounted=
locked=
cleanup() {
    [ -z "$small_mounted" ] || umount "$work/small" 2>/dev/null || true
    [ -z "$locked" ] || chattr -i "$work/locked" 2>/dev/null || true
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    if [ -f "$work/pdfs-before" ]; then
        comm -13 "$work/pdfs-before" <(pdfs_now) | while read -r pdf; do rm -f "$pdf"; done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM # so that a timed-out run still stops its scheduler

cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
SystemGroup root
CONF
cat >"$work/conf/cupsd.conf" <<CONF
LogLevel info
Listen $work/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
# Client settings (lpoptions) of this machine stay out of the test.
export CUPS_SERVERROOT=$work/conf
export QT_QPA_PLATFORM=offscreen
for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || fail "the CUPS scheduler did not start: $(cat "$work/log/error_log" 2>/dev/null)"

echo "-- no printer at all"
"$helper" --expect-error "There is no default printer currently selected." \
    || fail "printing without a default printer"

ppd=$(lpinfo -m | awk '$1 ~ /CUPS-PDF_opt\.ppd$/ { print $1; exit }')
[ -n "$ppd" ] || fail "no CUPS-PDF driver among: $(lpinfo -m | grep -i pdf)"
lpadmin -p PDF -v cups-pdf:/ -m "$ppd" -E 2>/dev/null
lpadmin -d PDF
lpstat -d | grep -q ': PDF$' || fail "PDF is not the default printer"

# cups-pdf writes into the printing user's folder named in its configuration.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
folder=$(awk '$1 == "Out" { print $2 }' /etc/cups/cups-pdf.conf 2>/dev/null || true)
[ -n "$folder" ] || folder='/var/spool/cups-pdf/${USER}'
folder=$(sed -e "s|\${HOME}|$home|g" -e "s|\${USER}|$user|g" <<<"$folder")
pdfs_now() { { find "$folder" -maxdepth 1 -name '*.pdf' 2>/dev/null || true; } | sort; }

# Runs from several build folders at once take turns, as they share that folder.
exec 9>/tmp/clairdeck-cups-printing.lock
flock 9
pdfs_now >"$work/pdfs-before" # cleaning up removes what this run adds

# Waits for the one PDF that jobs since `before` (a list of PDFs) deliver, sets `delivered`
# to it and checks that it has one page.
collect_one() {
    local after
    for _ in $(seq 600); do
        after=$(comm -13 <(echo "$before") <(pdfs_now))
        [ -n "$after" ] && [ -z "$(lpstat -o)" ] && break
        sleep 0.1
    done
    sleep 0.5 # a job finishing late would show as a second file
    after=$(comm -13 <(echo "$before") <(pdfs_now))
    [ -n "$after" ] || fail "no PDF arrived in $folder; scheduler log: $(tail -5 "$work/log/error_log")"
    mapfile -t added <<<"$after"
    [ ${#added[@]} -eq 1 ] || fail "one printout gave ${#added[@]} files: ${added[*]}"
    delivered=${added[0]}
    local pages
    pages=$(pdfinfo "$delivered" | awk '/^Pages:/ { print $2 }')
    [ "$pages" = 1 ] || fail "$delivered has $pages pages"
}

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
box_near() {
    local a b i
    IFS='x+' read -ra a <<<"$1"
    IFS='x+' read -ra b <<<"$2"
    for i in 0 1 2 3; do
        [ $((a[i] - b[i])) -le 2 ] && [ $((b[i] - a[i])) -le 2 ] || return 1
    done
}
box_near "$printed" "$direct" || fail "the printed page's texts stand elsewhere than on the direct PDF"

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
kill "$cupsd_pid"
wait "$cupsd_pid" 2>/dev/null || true
cupsd_pid=
print_refused "There is no default printer currently selected."

echo "PASS: two identical one-page printouts through CUPS; a held job printed once the printer"
echo "started; no default printer, an unopenable job, a page cut short by a full or unwritable"
echo "temporary folder, a refusing queue and no scheduler reported"
