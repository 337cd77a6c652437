#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Qt Test suite built for Windows under Wine (in the WINEPREFIX of the caller) and
# shows its log: under Wine a suite's standard output does not reach CTest, so it writes its
# log to a file.
#   run_suite.sh <suite.exe> [Qt Test arguments...]
set -uo pipefail
suite=$1
shift
wine=${CLAIRDECK_WINE:-/usr/lib/wine/wine64}
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$wine" "$suite" -o "$log,txt" "$@"
status=$?
cat "$log"
exit $status
