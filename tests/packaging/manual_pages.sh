#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages render without a groff warning, and every option the own help of
# clairdeck-report and of the program names (and a lone "-" when its usage names one) appears
# in its page.
#   manual_pages.sh <source-dir> <clairdeck-report> <Clairdeck>
# Skipped (77) without groff.
set -euo pipefail
src=$1
report=$2
program=$3
if ! command -v groff >/dev/null; then
    echo "SKIP: groff is not installed"
    exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }
export LC_ALL=C.UTF-8

for page in "$src"/man/*.[1-8]; do
    warnings=$(groff -ww -z -man -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

# documented <page> <help text>
documented() {
    local page=$1 help=$2 text option lone
    # One long line per paragraph and no hyphenation, so that no option is broken; from the
    # synopsis on, since the dash of the NAME line is no option.
    text=$(groff -man -Tutf8 -rLL=2000n -rHY=0 -P-cbou "$page" | sed -n '/^SYNOPSIS/,$p')
    mapfile -t options < <(printf '%s\n' "$help" \
        | grep -oE '(^|[][ ,|])--?[A-Za-z][-A-Za-z0-9]*' | sed 's/^[][ ,|]//' | sort -u)
    # A lone "-" (standard input or output) and "--" (end of options) are options too.
    for lone in - --; do
        if grep -qE -- "(^|[][ |])$lone(\$|[][ |.])" <<<"$help"; then
            options+=("$lone")
        fi
    done
    # grep -q reads from here-strings: with pipefail, a writer that grep leaves early dies of
    # SIGPIPE and would fail the search that matched.
    [ ${#options[@]} -ge 3 ] || fail "found only ${options[*]} in the help text for $page"
    missing=()
    for option in "${options[@]}"; do
        grep -qE -- "(^|[][ ,|])$option($|[][ ,|=])" <<<"$text" || missing+=("$option")
    done
    [ ${#missing[@]} -eq 0 ] || fail "not in $page: ${missing[*]}"
    echo "$(basename "$page"): options documented: ${options[*]}"
}
documented "$src/man/clairdeck-report.6" "$("$report" --help)"
documented "$src/man/clairdeck.6" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)"
echo "manual pages clean"
