# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the printing tests: a private CUPS scheduler on its own socket, so that the
# machine's printing setup is neither used nor changed, with a PDF printer (cups-pdf) as its
# default. cups-pdf delivers into its usual folder; the pages a test adds there are removed
# when the scheduler stops. The caller defines `fail` and `skip`, sets `work` (a temporary
# folder under /tmp) before start_private_cups, and calls stop_private_cups when it ends.

[ "$(id -u)" -eq 0 ] || skip "starting a CUPS scheduler needs root"
command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "CUPS is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf printer driver is not installed"
command -v pdfinfo >/dev/null || fail "pdfinfo (poppler-utils) is missing"

cupsd_pid=
start_private_cups() {
    chmod 755 "$work" # the scheduler's filters run as the lp user
    mkdir -p "$work"/{conf,spool/tmp,cache,state,log}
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
    for _ in $(seq 100); do
        lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    lpstat -r >/dev/null 2>&1 || fail "the CUPS scheduler did not start: $(cat "$work/log/error_log" 2>/dev/null)"
}

kill_private_cups() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    cupsd_pid=
}

stop_private_cups() {
    kill_private_cups
    if [ -f "$work/pdfs-before" ]; then
        comm -13 "$work/pdfs-before" <(pdfs_now) | while read -r pdf; do rm -f "$pdf"; done
    fi
}

add_pdf_printer() {
    local ppd user home
    ppd=$(lpinfo -m | awk '$1 ~ /CUPS-PDF_opt\.ppd$/ { print $1; exit }')
    [ -n "$ppd" ] || fail "no CUPS-PDF driver among: $(lpinfo -m | grep -i pdf)"
    lpadmin -p PDF -v cups-pdf:/ -m "$ppd" -E 2>/dev/null
    lpadmin -d PDF
    grep -q ': PDF$' <<<"$(lpstat -d)" || fail "PDF is not the default printer"

    # cups-pdf writes into the printing user's folder named in its configuration.
    user=$(id -un)
    home=$(getent passwd "$user" | cut -d: -f6)
    folder=$(awk '$1 == "Out" { print $2 }' /etc/cups/cups-pdf.conf 2>/dev/null || true)
    [ -n "$folder" ] || folder='/var/spool/cups-pdf/${USER}'
    folder=$(sed -e "s|\${HOME}|$home|g" -e "s|\${USER}|$user|g" <<<"$folder")

    # Runs from several build folders at once take turns, as they share that folder.
    exec 9>/tmp/clairdeck-cups-printing.lock
    flock 9
    pdfs_now >"$work/pdfs-before" # cleaning up removes what this run adds
}

pdfs_now() { { find "$folder" -maxdepth 1 -name '*.pdf' 2>/dev/null || true; } | sort; }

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

# Whether two ink boxes of ImageMagick (WxH+X+Y) differ by at most $3 pixels on each side.
box_near() {
    local a b i
    IFS='x+' read -ra a <<<"$1"
    IFS='x+' read -ra b <<<"$2"
    for i in 0 1 2 3; do
        [ $((a[i] - b[i])) -le "$3" ] && [ $((b[i] - a[i])) -le "$3" ] || return 1
    done
}
