// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"
#include "report/writing/Markup.h"

namespace report {

// The page's tables, which stack their cells on a narrow screen: the sessions in date order,
// numbered as in the chart (summed up in groups when there are more than anyone reads), and the
// totals against chance per player and for all.
void writeSessionTable(Markup &page, const ReportData &data);
void writeTotalsTable(Markup &page, const ReportData &data);

} // namespace report
