// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartCanvas.h"
#include "report/writing/ChartContent.h"

#include <algorithm>

namespace report::chart {

// Selects the sessions with cards and sorts them by player for drawing. `mine` holds places in
// `drawn`, not in data.sessions, while `number` keeps the session's place there, from 1. Both
// `data` and the session pointers refer to the caller's report, which must outlive this object.
ChartContent::ChartContent(const ReportData &report, ChartTarget drawnFor)
    : data(report), target(drawnFor)
{
    for (qsizetype i = 0; i < data.sessions.size(); ++i)
        if (data.sessions[i].stats.cards > 0)
            drawn << DrawnSession{ i + 1, &data.sessions[i] };
    for (qsizetype p = 0; p < data.players.size(); ++p)
        playerIndex.insert(data.players[p].label, p);
    mine.resize(data.players.size());
    for (qsizetype i = 0; i < drawn.size(); ++i)
        mine[playerIndex.value(drawn[i].session->session.player)] << i;
    // Rounded up: 1200 sessions give 1699 / 500, so every 3rd. At least 1, since sample divides by
    // it.
    every = std::max<qsizetype>(1, (drawn.size() + mostPoints - 1) / mostPoints);
}

double ChartContent::slot() const
{
    return (right - left) / static_cast<double>(std::max<qsizetype>(1, drawn.size()));
}

double ChartContent::xOfSlot(qsizetype index) const
{
    // The half puts a point in the middle of its slot.
    return left + (static_cast<double>(index) + 0.5) * slot();
}

QString ChartContent::isoDate(const DrawnSession &drawn)
{
    return drawn.session->time.when.date().toString(Qt::ISODate);
}

} // namespace report::chart
