#!/usr/bin/env bash
# Builds Clairdeck and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" test "$top/build"
ctest --test-dir "$top/build" --output-on-failure --timeout 600
