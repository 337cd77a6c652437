#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a configured and built Clairdeck build folder as a Debian package with CPack, and
# prints the package's path last. `scripts/setup.sh package` makes the package with it, and so
# does the package's test (tests/packaging/debian_package.sh).
#   debian-package.sh <build-dir> [<output-dir>, the build folder by default]
set -euo pipefail
build=$(cd "$1" && pwd)
output=${2:-$build}
mkdir -p "$output"
output=$(cd "$output" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$log" 2>&1; then
    cat "$log" >&2
    echo "debian-package: cpack could not make the package" >&2
    exit 1
fi
# CPack keeps its own work in _CPack_Packages beside the package; the package is what is asked.
rm -rf "$output/_CPack_Packages"
deb=$(ls -t "$output"/clairdeck_*.deb | head -n1)
echo "$deb"
