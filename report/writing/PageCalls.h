// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"
#include "report/writing/Markup.h"

namespace report {

// With a record of play, which holds each card and guess: for each player the symbols called
// against the symbols dealt, five by five, as a description of how they guess, not a test.
void writeCallTables(Markup &page, const ReportData &data);

} // namespace report
