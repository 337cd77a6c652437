// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/ChartCanvas.h"
#include "report/writing/ChartContent.h"

#include <QList>
#include <QPointF>

namespace report::chart {

// The chart's title, what it counts, and the key to its lines, markers and shades: one entry
// per player, in rows, as many as fit.
class ChartLegend : public ChartCanvas
{
public:
    ChartLegend(Markup &svg, const ChartContent &content);

    void headings();
    void legend(double top);
    double legendBottom(double top) const;

private:
    double nameWidth(const QString &name) const;
    // Where each player's legend entry starts.
    QList<QPointF> legendPlaces(double top) const;

    const ChartContent &m_content;
};

} // namespace report::chart
