// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartSessionView.h"

#include "report/writing/TextHygiene.h"

#include <algorithm>

namespace report::chart {
namespace {

// Label widths for Liberation Sans, which has Arial's metrics: digits are 0.556 em and the
// hyphen 0.333 em; rounded up, since other fonts and hinting at other scales differ a little.
constexpr double digitWidth = 8.0; // at 14 px
constexpr double dateWidth = 70; // "2026-12-15" at 13 px
constexpr double labelGap = 8;

} // namespace

void ChartSessionView::write(double top)
{
    QList<QList<qsizetype>> shown;
    QList<double> rates;
    for (const QList<qsizetype> &mine : std::as_const(m_content.mine)) {
        shown << m_content.sample(mine);
        for (const qsizetype i : std::as_const(shown.last()))
            rates << m_content.drawn[i].session->stats.hitRate;
    }
    const Scale scale = fitScale(rates, top, plotHeight);
    const QString clipId = QStringLiteral("clairdeck-sessions-plot");
    frame(scale, clipId, QStringLiteral("Each session"),
          m_content.every == 1
                  ? QStringLiteral("Hit rate of every session in date order; shaded: what "
                                   "chance gives 95 % of the time for a session of that many "
                                   "cards")
                  : QStringLiteral("Hit rate of one in %L1 sessions of each player, in date "
                                   "order; shaded: what chance gives 95 % of the time")
                            .arg(m_content.every));

    startClipped(clipId);
    sessionBand(scale);
    m_svg.end();
    chanceLine(scale);

    for (qsizetype p = 0; p < m_content.data.players.size(); ++p) {
        const QList<qsizetype> &mine = shown[p];
        if (mine.isEmpty())
            continue;
        const Style style = styleOf(p);
        startSeries(p, "sessions");
        QStringList points;
        for (const qsizetype i : std::as_const(mine))
            points << num(m_content.xOfSlot(i)) + QLatin1Char(',')
                            + num(scale.y(m_content.drawn[i].session->stats.hitRate));
        polyline(points, style);
        for (const qsizetype i : std::as_const(mine)) {
            const ReportSession &rs = *m_content.drawn[i].session;
            const QString title = m_content.target == ChartTarget::File
                    ? QStringLiteral("%1 %2, %3 %4: %5 of %6 hits (%7)")
                              .arg(QString::number(m_content.drawn[i].number),
                                   isolated(displayName(rs.session.player)),
                                   printable(rs.session.date), printable(rs.session.time),
                                   QString::number(rs.stats.hits), QString::number(rs.stats.cards),
                                   percentText(rs.stats.hitRate))
                    : pointTitle(QStringLiteral("%1, session %2")
                                         .arg(isolated(displayName(rs.session.player)),
                                              QString::number(m_content.drawn[i].number)),
                                 m_content.drawn[i], QStringLiteral("Cards"), rs.stats.cards,
                                 rs.stats.hits);
            marker(style, m_content.xOfSlot(i), scale.y(rs.stats.hitRate),
                   rs.stats.hits < rs.chanceRange.lo || rs.stats.hits > rs.chanceRange.hi, title);
        }
        m_svg.end();
    }
    sessionAxis(scale);
}

// Hit counts as rates: each session's chance range, or the widest of a column of sessions.
void ChartSessionView::sessionBand(const Scale &scale)
{
    const qsizetype count = m_content.drawn.size();
    const qsizetype columns = m_content.every == 1 ? count : std::min(count, mostPoints);
    for (qsizetype c = 0; c < columns; ++c) {
        const qsizetype first = c * count / columns, end = (c + 1) * count / columns;
        double hi = 0, lo = 1;
        for (qsizetype i = first; i < end; ++i) {
            const ReportSession &rs = *m_content.drawn[i].session;
            const auto n = static_cast<double>(rs.stats.cards);
            hi = std::max(hi, static_cast<double>(rs.chanceRange.hi) / n);
            lo = std::min(lo, static_cast<double>(rs.chanceRange.lo) / n);
        }
        const double overlap = end < count ? 0.5 : 0.0; // no seam between slots
        rect(left + static_cast<double>(first) * m_content.slot(), scale.y(hi),
             static_cast<double>(end - first) * m_content.slot() + overlap,
             scale.y(lo) - scale.y(hi), bandColour);
        m_svg.attribute("shape-rendering", QStringLiteral("crispEdges"));
    }
}

double ChartSessionView::numberWidth(qsizetype number)
{
    return digitWidth * static_cast<double>(QString::number(number).size());
}

qsizetype ChartSessionView::evenStep(double room) const
{
    for (qsizetype power = 1;; power *= 10)
        for (const qsizetype factor : { 1, 2, 5 })
            if (static_cast<double>(factor * power) * m_content.slot() >= room)
                return factor * power;
}

// Every session's number while they fit; else every step-th session's (1, 2, 5, 10, 20, ...
// apart), so that the labels stay evenly spaced, with the first and the last always shown.
QList<qsizetype> ChartSessionView::numberedSessions() const
{
    const qsizetype last = m_content.drawn.size() - 1;
    const qsizetype step = evenStep(numberWidth(m_content.drawn[last].number) + labelGap);
    const auto clear = [&](qsizetype a, qsizetype b) {
        return m_content.xOfSlot(b) - m_content.xOfSlot(a)
                >= (numberWidth(m_content.drawn[a].number) + numberWidth(m_content.drawn[b].number))
                        / 2
                + labelGap;
    };
    QList<qsizetype> shown{ 0 };
    for (qsizetype i = step; i < last; i += step)
        if (clear(i, last))
            shown << i;
    if (last > 0)
        shown << last;
    return shown;
}

// Under the numbers, each date once, centred under its run of sessions on that day; a date
// that would run into the one before is left to the points' tooltips. A line under each run
// shows its reach, unless some dates are left out: then a line would claim sessions whose
// date is not the one beneath it.
void ChartSessionView::sessionDates(const Scale &scale)
{
    struct Run
    {
        qsizetype first, last;
        double centre;
    };
    QList<Run> shown;
    bool allShown = true;
    for (qsizetype first = 0; first < m_content.drawn.size();) {
        qsizetype last = first;
        while (last + 1 < m_content.drawn.size()
               && m_content.drawn[last + 1].session->time.when.date()
                       == m_content.drawn[first].session->time.when.date())
            ++last;
        const double centre = std::min((m_content.xOfSlot(first) + m_content.xOfSlot(last)) / 2,
                                       width - dateWidth / 2 - 2); // inside the picture
        if (shown.isEmpty() || centre - shown.last().centre >= dateWidth + labelGap)
            shown << Run{ first, last, centre };
        else
            allShown = false;
        first = last + 1;
    }
    for (const Run &run : std::as_const(shown)) {
        const double from = m_content.xOfSlot(run.first), to = m_content.xOfSlot(run.last);
        if (allShown && run.last > run.first) {
            const double reach = std::min(m_content.slot() * 0.35, 10.0);
            line(from - reach, scale.bottom + 30, to + reach, scale.bottom + 30, softInk, 1);
        }
        text(run.centre, scale.bottom + 46, ChartContent::isoDate(m_content.drawn[run.first]), 13,
             "middle", softInk, QString(), QStringLiteral("tick date"));
    }
}

// At most ten evenly spread sessions, each with its date, in the picture on its own; on the
// page every session's number while they fit (numberedSessions) and each date once
// (sessionDates), marked for the page's style sheet.
QList<qsizetype> ChartSessionView::spreadSessions() const
{
    const qsizetype count = m_content.drawn.size();
    const auto room = static_cast<qsizetype>((right - left) / 80.0); // a date is ~70 px
    const qsizetype ticks = std::min(count, room);
    QList<qsizetype> shown;
    for (qsizetype t = 0; t < ticks; ++t)
        shown << (ticks == 1 ? 0 : (t * (count - 1) + (ticks - 1) / 2) / (ticks - 1));
    return shown;
}

void ChartSessionView::sessionAxis(const Scale &scale)
{
    const bool onPage = m_content.target == ChartTarget::Page;
    for (const qsizetype i : onPage ? numberedSessions() : spreadSessions()) {
        const double x = m_content.xOfSlot(i);
        line(x, scale.bottom, x, scale.bottom + (onPage ? 6 : 5), ink, 1);
        text(x, scale.bottom + 22, QString::number(m_content.drawn[i].number), 14, "middle", ink,
             QString(), onPage ? QStringLiteral("tick session") : QString());
        // A date is wider than a slot at the right end; it stays inside the picture.
        if (!onPage)
            text(std::min(x, width - 38), scale.bottom + 40,
                 ChartContent::isoDate(m_content.drawn[i]), 13, "middle", softInk);
    }
    if (onPage)
        sessionDates(scale);
    text((left + right) / 2, scale.bottom + (onPage ? 72 : 66),
         onPage ? QStringLiteral("Session (number in the table) and date")
                : QStringLiteral("Session (number in the table, and date)"),
         15, "middle");
}

} // namespace report::chart
