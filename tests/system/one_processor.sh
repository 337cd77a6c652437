#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the system tests' count of usable processors pinned to one processor, the first this
# process may use (taskset -c), where it must find exactly one.
#   one_processor.sh <tst_system_code>
set -eu
if ! command -v taskset >/dev/null; then
    echo "SKIP: taskset is not installed (Debian: util-linux)"
    exit 77
fi
first=$(taskset -pc $$ | sed 's/.*: *//; s/[-,].*//')
CLAIRDECK_USABLE_PROCESSORS=1 exec taskset -c "$first" "$1" \
    --test-case='the processors this process may use'
