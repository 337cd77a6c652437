// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartView.h"

#include "report/figures/Binomial.h"
#include "report/writing/TextHygiene.h"

#include <cmath>

namespace report::chart {

// Draws what both plots have in common, from the grid and axis lines to the groups and tooltips of
// the series. Everything is appended to the shared m_svg, so the order of calls is also the order
// of painting. frame() defines the clip path that startClipped() refers to, so both need the same
// id. startClipped() and startSeries() leave a group open, which the caller closes with
// m_svg.end().
ChartView::ChartView(Markup &svg, const ChartContent &content)
    : ChartCanvas(svg), m_content(content)
{
}

void ChartView::frame(const Scale &scale, const QString &clipId, const QString &title,
                      const QString &explanation)
{
    text(left, scale.top - 32, title, 18, "start", ink, QStringLiteral("bold"));
    text(left, scale.top - 12, explanation, 14, "start", softInk);
    // The small allowance keeps the top grid line when repeated adding of the step lands just
    // above scale.high.
    for (double rate = scale.low; rate <= scale.high + 1e-9; rate += scale.step) {
        const double y = scale.y(rate);
        line(left, y, right, y, QStringLiteral("#e4e4e4"), 1);
        const bool chance = std::abs(rate - chanceHitRate) < 1e-9;
        text(left - 10, y + 5, QStringLiteral("%1 %").arg(std::round(rate * 100)), 14, "end", ink,
             chance ? QStringLiteral("bold") : QString());
    }
    m_svg.start("clipPath");
    m_svg.attribute("id", clipId);
    rect(left, scale.top, right - left, scale.bottom - scale.top, QStringLiteral("white"));
    m_svg.end();
}

void ChartView::chanceLine(const Scale &scale)
{
    // This lies inside the plot because fitScale() counts the chance rate among its values.
    const double y = scale.y(chanceHitRate);
    line(left, y, right, y, ink, 1.5, QStringLiteral("6 4"));
    line(left, scale.bottom, right, scale.bottom, ink, 1);
    line(left, scale.top, left, scale.bottom, ink, 1);
}

void ChartView::startClipped(const QString &clipId)
{
    m_svg.start("g");
    m_svg.attribute("clip-path", QStringLiteral("url(#%1)").arg(clipId));
}

bool ChartView::outsideChance(qint64 cards, qint64 hits)
{
    // Uses the same 0.95 level as the shaded range, so a marker's look and the shading go by one
    // rule.
    return outsideChanceRange(cards, hits, chanceHitRate, 0.95);
}

void ChartView::startSeries(qsizetype player, const char *view)
{
    m_svg.start("g");
    m_svg.attribute("class", QStringLiteral("series"));
    m_svg.attribute("data-view", QLatin1String(view));
    m_svg.attribute("data-player", displayName(m_content.data.players[player].label));
}

// Several lines, which browsers show as they are. One arg() call for all: a chained one would
// read "%1" in a name or a file name as a place for the next figure.
QString ChartView::pointTitle(const QString &heading, const DrawnSession &drawn,
                              const QString &cardsTerm, qint64 cards, qint64 hits)
{
    // Supplies only the file, date and time; the caller passes the counts, which may be running
    // totals. cards must not be zero, as the rate is divided by it.
    const ReportSession &rs = *drawn.session;
    return QStringLiteral("%1\nFile: %2\nDate: %3, %4\n%5: %6, hits: %7, hit rate: %8")
            .arg(heading, isolated(printable(rs.session.file)), ChartContent::isoDate(drawn),
                 printable(rs.session.time), cardsTerm, QString::number(cards),
                 QString::number(hits),
                 percentText(static_cast<double>(hits) / static_cast<double>(cards)));
}

} // namespace report::chart
