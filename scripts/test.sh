#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Clairdeck, checks that every C++ file keeps the repository's format, and runs every
# test headless: once in a normal build, and once built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/scripts/setup.sh" test "$top/build"

echo "== Format (.clang-format) =="
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git -C "$top" ls-files -- '*.cpp' '*.h')
else
    mapfile -t sources < <(cd "$top" && find . -path './build*' -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! (cd "$top" && clang-format --dry-run -Werror "${sources[@]}"); then
    echo "Some files differ from .clang-format: run clang-format -i on them." >&2
    exit 1
fi
echo "${#sources[@]} files formatted"

ctest --test-dir "$top/build" --output-on-failure --timeout 900

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
"$top/scripts/setup.sh" test "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCLAIRDECK_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$top/build-sanitize" --output-on-failure --timeout 1800
