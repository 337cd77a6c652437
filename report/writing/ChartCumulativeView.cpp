// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartCumulativeView.h"

#include "report/figures/Binomial.h"
#include "report/writing/TextHygiene.h"

#include <algorithm>

namespace report::chart {
namespace {

// Turns each player's sessions into running totals of cards and hits and draws them as series of
// hit rate against cards so far. All players' points are built first, because both scales are
// fitted to them before anything is drawn. The shaded chance range goes in before the chance line
// and the series, so that it lies beneath them. One CardScale serves the range, the points and the
// axis, which keeps them aligned.
struct CumulativePoint
{
    qint64 cards = 0;
    qint64 hits = 0;
    // The last session counted in. It points into m_content.drawn, so that list must not change
    // while write() runs.
    const DrawnSession *drawn = nullptr;
};

} // namespace

void ChartCumulativeView::write(double top)
{
    QList<QList<CumulativePoint>> byPlayer;
    qint64 mostCards = 0;
    QList<double> rates;
    for (const QList<qsizetype> &mine : std::as_const(m_content.mine)) {
        QList<CumulativePoint> points;
        CumulativePoint next;
        for (const qsizetype i : mine) {
            // Each point is a copy of the running total. Sessions of 25 cards with 5 hits and then
            // 50 with 14 give the points 25/5 and 75/19.
            next.cards += m_content.drawn[i].session->stats.cards;
            next.hits += m_content.drawn[i].session->stats.hits;
            next.drawn = &m_content.drawn[i];
            points << next;
        }
        // Sampled only after summing, so a point that is kept still counts the sessions of those
        // left out.
        byPlayer << m_content.sample(points);
        for (const CumulativePoint &c : std::as_const(byPlayer.last()))
            rates << static_cast<double>(c.hits) / static_cast<double>(c.cards);
        // Here next holds the player's full total, so the axis reaches the end of the longest
        // record whichever points were sampled.
        mostCards = std::max(mostCards, next.cards);
    }
    const Scale scale = fitScale(rates, top, plotHeight);
    // Starts at the longest record and only goes down. If no player has points, it stays equal to
    // mostCards and the card scale stays linear.
    qint64 fewestCards = mostCards;
    for (const auto &points : std::as_const(byPlayer))
        if (!points.isEmpty())
            fewestCards = std::min(fewestCards, points.last().cards);
    const CardScale cardScale(mostCards, fewestCards, left, right);
    const auto xOf = [&](qint64 cards) { return cardScale.x(cards); };
    const QString clipId = QStringLiteral("clairdeck-cumulative-plot");
    frame(scale, clipId, QStringLiteral("All cards so far"),
          QStringLiteral("Each player's hit rate over all cards up to each session; the "
                         "shaded range narrows as the cards add up"));

    // The rate scale is fitted to the points, not to the chance range, which can be wider at few
    // cards; the clip cuts off what would leave the plot.
    startClipped(clipId);
    funnel(scale, cardScale);
    m_svg.end();
    chanceLine(scale);

    for (qsizetype p = 0; p < byPlayer.size(); ++p) {
        // Skipping a player leaves p in step with data.players, so the others keep the style that
        // the legend shows for them.
        if (byPlayer[p].isEmpty())
            continue;
        const Style style = styleOf(p);
        startSeries(p, "cumulative");
        QStringList points;
        for (const CumulativePoint &c : std::as_const(byPlayer[p]))
            points << num(xOf(c.cards)) + QLatin1Char(',')
                            + num(scale.y(static_cast<double>(c.hits)
                                          / static_cast<double>(c.cards)));
        polyline(points, style);
        for (const CumulativePoint &c : std::as_const(byPlayer[p])) {
            const double rate = static_cast<double>(c.hits) / static_cast<double>(c.cards);
            const QString title = m_content.target == ChartTarget::File
                    ? QStringLiteral("%1 up to session %2: %3 of %4 cards (%5)")
                              .arg(isolated(displayName(m_content.data.players[p].label)),
                                   QString::number(c.drawn->number), QString::number(c.hits),
                                   QString::number(c.cards), percentText(rate))
                    : pointTitle(
                            QStringLiteral("%1, all cards up to session %2")
                                    .arg(isolated(displayName(m_content.data.players[p].label)),
                                         QString::number(c.drawn->number)),
                            *c.drawn, QStringLiteral("Cards so far"), c.cards, c.hits);
            // Tests the totals so far, not the single session, against the chance range for that
            // many cards.
            marker(style, xOf(c.cards), scale.y(rate), outsideChance(c.cards, c.hits), title);
        }
        m_svg.end();
    }
    cardsAxis(scale, cardScale);
}

// The 95 % chance range of the hit rate after n cards, for n up to the longest record.
void ChartCumulativeView::funnel(const Scale &scale, const CardScale &cards)
{
    QStringList upper, lower;
    for (const qint64 n : cards.samples()) {
        const HitRange range = chanceRange(n, chanceHitRate, 0.95);
        const double x = cards.x(n);
        upper << num(x) + QLatin1Char(',')
                        + num(scale.y(static_cast<double>(range.hi) / static_cast<double>(n)));
        // Prepended, so the lower edge runs right to left: for 5, 10 and 15 cards the outline goes
        // 5, 10, 15 above and back 15, 10, 5 below, without crossing itself.
        lower.prepend(num(x) + QLatin1Char(',')
                      + num(scale.y(static_cast<double>(range.lo) / static_cast<double>(n))));
    }
    m_svg.empty("polygon");
    m_svg.attribute("points", (upper + lower).join(QLatin1Char(' ')));
    m_svg.attribute("fill", bandColour);
}

void ChartCumulativeView::cardsAxis(const Scale &scale, const CardScale &cards)
{
    // Only the chart on the page marks its tick labels with a class; the picture on its own gets
    // none.
    const QString tickClass =
            m_content.target == ChartTarget::Page ? QStringLiteral("tick cards") : QString();
    for (const qint64 tick : cards.ticks()) {
        const double x = cards.x(tick);
        line(x, scale.bottom, x, scale.bottom + 5, ink, 1);
        text(x, scale.bottom + 22, QStringLiteral("%L1").arg(tick), 14, "middle", ink, QString(),
             tickClass);
    }
    text((left + right) / 2, scale.bottom + 48,
         cards.logarithmic ? QStringLiteral("Cards so far (logarithmic scale)")
                           : QStringLiteral("Cards so far"),
         15, "middle");
}

} // namespace report::chart
