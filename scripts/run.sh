#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Clairdeck and starts it in its build folder, beside QuickHelp.txt and
# CreditCards.txt; the session log and saved sessions are written there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" run "$top/build"
cd "$top/build"
exec ./Clairdeck
