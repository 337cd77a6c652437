// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/ChartCanvas.h"
#include "report/writing/ChartContent.h"
#include "report/writing/ChartScales.h"

namespace report::chart {

// What the chart's two views share: a plot's frame with its rates and its clip, the chance line
// and the axes' lines, a player's series and the fuller tooltip of a point on the page.
class ChartView : public ChartCanvas
{
public:
    ChartView(Markup &svg, const ChartContent &content);

protected:
    void frame(const Scale &scale, const QString &clipId, const QString &title,
               const QString &explanation);
    void chanceLine(const Scale &scale);
    void startClipped(const QString &clipId);
    static bool outsideChance(qint64 cards, qint64 hits);
    void startSeries(qsizetype player, const char *view);
    static QString pointTitle(const QString &heading, const DrawnSession &drawn,
                              const QString &cardsTerm, qint64 cards, qint64 hits);

    const ChartContent &m_content;
};

} // namespace report::chart
