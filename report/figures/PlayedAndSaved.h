// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"

#include <QString>

// Every spread played beside the saved sessions alone, in words a player reads at a glance.
namespace report {

// "within ordinary luck", "unusual for luck", "rare for luck", read against `chances` records.
QString readingWords(const ChanceStats &stats, int chances = 1);

// "Played 20 sessions, saved 8. All 20: 20.4 %, within ordinary luck. The 8 saved alone:
// 25.3 %, unusual for luck; sessions kept because they went well always look better than
// chance."
QString playedAndSaved(const Total &played, const Total &saved, int chances = 1);

// What a report without a record of play counts, and what the record would add.
QString onlySavedCounted();

// What a record of play held and how far its chain vouches for it.
QString recordSentence(const RecordRead &record);

} // namespace report
