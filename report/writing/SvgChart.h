// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"
#include "report/writing/Markup.h"

#include <QByteArray>

namespace report {

// Two views, one series per player: the hit rate of each session in date order over the range
// that chance alone gives 95 % of the time for a session of that many cards, and each player's
// hit rate over all cards so far inside the range that narrows as the cards add up. Both keep
// the 20 % chance line in view.
QByteArray svgChart(const ReportData &data); // a file of its own

// The <svg> element for a page, written into it: its session axis numbers as many sessions as it
// has room for and each date once, and the tooltip of every point names the session's file and
// date. svgChartElement() is that element alone.
void writeChart(Markup &page, const ReportData &data);
QByteArray svgChartElement(const ReportData &data);

// The line and marker of the player at `player` in ReportData::players, as a small <svg>.
void writePlayerKey(Markup &page, qsizetype player);

} // namespace report
