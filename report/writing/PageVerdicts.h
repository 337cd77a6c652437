// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"
#include "report/writing/Markup.h"

namespace report {

// The page's first section: a card for each player (and for all together, with several) with
// the verdict, the figures it rests on and those for a number of cards fixed in advance, then
// what k players mean and the caution that goes with every verdict.
void writeVerdicts(Markup &page, const ReportData &data);

} // namespace report
