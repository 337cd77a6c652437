// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartLegend.h"

#include "report/writing/TextHygiene.h"
#include "report/writing/TextTable.h"

namespace report::chart {
namespace {

// Names are cut to fit the legend; the full name is in the tooltip.
QString shortName(const QString &name)
{
    // nameWidth() measures this same cut name, so the room kept for an entry matches the text that
    // legend() draws.
    return cutToColumns(name, 28);
}

constexpr double legendRow = 26;
constexpr double entryGap = 26;

} // namespace

// The content is kept by reference and must outlive the legend.
ChartLegend::ChartLegend(Markup &svg, const ChartContent &content)
    : ChartCanvas(svg), m_content(content)
{
}

void ChartLegend::headings()
{
    text(left, 34, QStringLiteral("Clairdeck: hits against chance"), 22, "start", ink,
         QStringLiteral("bold"));
    qint64 cards = 0;
    // Counts the drawn sessions only, the same ones as the session count beside it.
    for (const DrawnSession &d : std::as_const(m_content.drawn))
        cards += d.session->stats.cards;
    // Chained arg() calls work here because only numbers and the plural "s" are filled in, never a
    // text that could hold a "%1".
    QString sub =
            QStringLiteral("%1 session%2, %3 cards, %4 player%5")
                    .arg(m_content.drawn.size())
                    .arg(m_content.drawn.size() == 1 ? QString() : QStringLiteral("s"))
                    .arg(cards)
                    .arg(m_content.data.players.size())
                    .arg(m_content.data.players.size() == 1 ? QString() : QStringLiteral("s"));
    const qsizetype empty = m_content.data.sessions.size() - m_content.drawn.size();
    if (empty > 0)
        sub += QStringLiteral(" (%1 saved without any spread not shown)").arg(empty);
    text(left, 60, sub, 15, "start", softInk);
}

double ChartLegend::nameWidth(const QString &name) const
{
    // An estimate of 7.6 px per column at the 14 px text size: a name of 10 columns gets 76 px.
    return 7.6 * static_cast<double>(terminalColumns(shortName(name)));
}

// Where each player's legend entry starts: in rows, as many as fit.
QList<QPointF> ChartLegend::legendPlaces(double top) const
{
    QList<QPointF> places;
    double x = left;
    double y = top;
    for (const Total &player : m_content.data.players) {
        // 36 px of sample line and 8 px of space come before the name. With a name of 76 px the
        // entry takes 120 px, and the next starts 146 px further on.
        const double w = 44 + nameWidth(displayName(player.label));
        // An entry at the start of a row stays there even if it is too wide; wrapping it would
        // only leave an empty row.
        if (x > left && x + w > right) {
            x = left;
            y += legendRow;
        }
        places << QPointF(x, y);
        x += w + entryGap;
    }
    return places;
}

double ChartLegend::legendBottom(double top) const
{
    const QList<QPointF> places = legendPlaces(top);
    // Leaves one row below the last player for the fixed key, and one more to its end: players at
    // 100 put the key at 126 and the bottom at 152.
    return (places.isEmpty() ? top : places.last().y()) + 2 * legendRow;
}

void ChartLegend::legend(double top)
{
    const QList<QPointF> places = legendPlaces(top);
    for (qsizetype p = 0; p < m_content.data.players.size(); ++p) {
        const QString name = displayName(m_content.data.players[p].label);
        const double x = places[p].x(), y = places[p].y();
        const Style style = styleOf(p);
        m_svg.start("g");
        m_svg.attribute("class", QStringLiteral("legend-player"));
        m_svg.element("title", Layout::Inline, name);
        polyline({ num(x) + QLatin1Char(',') + num(y), num(x + 36) + QLatin1Char(',') + num(y) },
                 style);
        marker(style, x + 18, y, false, QString());
        text(x + 44, y + 5, shortName(name), 14);
        m_svg.end();
    }
    // One row above the bottom, which is the row just below the last player's.
    const double y = legendBottom(top) - legendRow;
    double x = left;
    rect(x, y - 8, 36, 16, bandColour);
    text(x + 44, y + 5, QStringLiteral("range chance gives 95 % of the time"), 14, "start",
         softInk);
    // Moves past the sample and a label reckoned as 36 characters of 7 px. A longer label needs a
    // higher count here, or the next entry would run into it.
    x += 44 + 7.0 * 36 + entryGap;
    line(x, y, x + 36, y, ink, 1.5, QStringLiteral("6 4"));
    text(x + 44, y + 5, QStringLiteral("chance, 20 %"), 14, "start", softInk);
    x += 44 + 7.0 * 12 + entryGap;
    marker(Style{ softInk, QString(), Shape::Circle }, x + 10, y, true, QString());
    text(x + 28, y + 5, QStringLiteral("outside that range (filled, ringed)"), 14, "start",
         softInk);
}

} // namespace report::chart
