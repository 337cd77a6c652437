#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the repository states its copyright and licence (REUSE).
#   reuse_lint.sh <source-dir>
# Skipped (77) without the reuse tool or outside a git checkout, where reuse would also
# read the build folders.
set -euo pipefail
src=$1
if ! command -v reuse >/dev/null; then
    echo "SKIP: reuse is not installed"
    exit 77
fi
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $src is not a git checkout"
    exit 77
fi
cd "$src"
reuse lint
