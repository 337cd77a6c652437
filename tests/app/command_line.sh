#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, without a display: the help and the version on standard output,
# an option it does not know refused with the usage on standard error, Qt's own options passed
# on to Qt, and only then the display check.
#   command_line.sh <Clairdeck>
set -euo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

# arguments # status # standard output matches # standard error matches (empty: nothing)
cases=(
    '--help#0#^Usage: clairdeck [\s\S]*-h, --help +show this text\n +--version +show the version#'
    '-h#0#^Usage: clairdeck #'
    '--version#0#^Clairdeck [0-9]+\.[0-9]+\.[0-9]+\n$#'
    '-style fusion --version#0#^Clairdeck [0-9]#'
    '--bogus#2#^$#^Clairdeck: unknown option "--bogus"\nUsage: clairdeck .*\nTry --help for more\.\n$'
    '-x#2#^$#^Clairdeck: unknown option "-x"\n'
    '--help=1#2#^$#--help'
    'session.txt#2#^$#^Clairdeck: unexpected "session.txt": the program takes no file'
    '--chance-report#2#^$#answered by the clairdeck command'
    '-platform#2#^$#-platform'
    '#1#^$#needs a graphical display'
    '-reverse -style fusion#1#^$#needs a graphical display'
)
for row in "${cases[@]}"; do
    IFS='#' read -r arguments want out err <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words
    run $arguments
    [ "$status" = "$want" ] || fail "\"$arguments\": status $status, not $want; $(cat "$work/err")"
    if [ "$out" = '^$' ]; then
        [ ! -s "$work/out" ] || fail "\"$arguments\": standard output was: $(cat "$work/out")"
    else
        grep -Pzq -- "$out" "$work/out" || fail "\"$arguments\": standard output was: $(cat "$work/out")"
    fi
    if [ -z "$err" ]; then
        [ ! -s "$work/err" ] || fail "\"$arguments\": standard error was: $(cat "$work/err")"
    else
        grep -Pzq -- "$err" "$work/err" || fail "\"$arguments\": standard error was: $(cat "$work/err")"
    fi
done
[ -z "$(ls -A "$work" | grep -v '^out$\|^err$')" ] || fail "the answers left files: $(ls -A)"

# A platform that needs no display starts the program without one: it runs until stopped.
cp "$(dirname "$program")/QuickHelp.txt" "$(dirname "$program")/CreditCards.txt" . 2>/dev/null || true
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$program" -platform offscreen \
    >"$work/out" 2>&1 || status=$?
[ "$status" = 124 ] || fail "-platform offscreen ended with status $status: $(cat "$work/out")"
echo "the command line answers without a display"
