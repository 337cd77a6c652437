#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Clairdeck and runs every test headless: once in a normal build, and once built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/scripts/setup.sh" test "$top/build"
ctest --test-dir "$top/build" --output-on-failure --timeout 900

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
"$top/scripts/setup.sh" test "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCLAIRDECK_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$top/build-sanitize" --output-on-failure --timeout 1800
