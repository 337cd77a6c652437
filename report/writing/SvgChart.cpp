// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/SvgChart.h"

#include "report/figures/Binomial.h"
#include "report/writing/ChartScales.h"
#include "report/writing/Markup.h"
#include "report/writing/PlayerStyle.h"
#include "report/writing/TextHygiene.h"
#include "report/writing/TextTable.h"

#include <QHash>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

constexpr double width = 960;
constexpr double left = 84, right = 930;
constexpr double plotHeight = 280;
const QString ink = QStringLiteral("#222222");
const QString softInk = QStringLiteral("#555555");
const QString bandColour = QStringLiteral("#dde3ea");

QString num(double value)
{
    return QString::number(value, 'f', 1);
}

QString percentText(double rate)
{
    return QStringLiteral("%1 %").arg(100.0 * rate, 0, 'f', 1);
}

// Names are cut to fit the legend; the full name is in the tooltip.
QString shortName(const QString &name)
{
    return cutToColumns(name, 28);
}

// Up to this many sessions every one is a point of its own, as the page has always drawn them.
// Beyond it each view draws every k-th session of each player (and each player's last), so that
// about this many points stand: a hundred thousand points are no more readable than a few
// hundred, and they make the page slow to open. The band is then drawn in as many columns.
constexpr qsizetype mostPoints = 500;

// The --chart file keeps its short tooltips and its ten labelled sessions, for whoever compares
// or embeds it; the page's chart thins its session axis to fit and gives every point a fuller
// tooltip.
enum class Target { File, Page };

class Chart
{
public:
    Chart(Markup &svg, Target to) : m_svg(svg), m_target(to) { }

    void write(const ReportData &data)
    {
        m_data = &data;
        for (qsizetype i = 0; i < data.sessions.size(); ++i)
            if (data.sessions[i].stats.cards > 0)
                m_drawn << Drawn{ i + 1, &data.sessions[i] };
        for (qsizetype p = 0; p < data.players.size(); ++p)
            m_playerIndex.insert(data.players[p].label, p);
        m_mine.resize(data.players.size());
        for (qsizetype i = 0; i < m_drawn.size(); ++i)
            m_mine[m_playerIndex.value(m_drawn[i].session->session.player)] << i;
        m_every = std::max<qsizetype>(1, (m_drawn.size() + mostPoints - 1) / mostPoints);

        const double sessionsTop = legendBottom(86) + 56;
        const double cumulativeTop = sessionsTop + plotHeight + 130;
        const double height = std::ceil(cumulativeTop + plotHeight + 80);

        m_svg.start("svg", Layout::Tree);
        if (m_target == Target::Page)
            m_svg.attribute("class", QStringLiteral("chart"));
        m_svg.attribute("xmlns", QStringLiteral("http://www.w3.org/2000/svg"));
        m_svg.attribute("width", QString::number(width));
        m_svg.attribute("height", QString::number(height));
        m_svg.attribute("viewBox", QStringLiteral("0 0 %1 %2").arg(width).arg(height));
        m_svg.attribute("role", QStringLiteral("img"));
        m_svg.attribute("aria-label",
                        QStringLiteral("Hit rate of each session and of all cards so far, "
                                       "per player, against chance"));
        m_svg.attribute("style",
                        QStringLiteral("font-family: 'Liberation Sans', Arial, Helvetica, "
                                       "sans-serif"));
        rect(0, 0, width, height, QStringLiteral("white"));
        headings();
        legend(86);
        if (m_drawn.isEmpty()) {
            text(width / 2, sessionsTop + plotHeight / 2,
                 QStringLiteral("No session with revealed spreads"), 18, "middle");
        } else {
            sessionView(sessionsTop);
            cumulativeView(cumulativeTop);
        }
        m_svg.end();
    }

    // A player's line and marker, small, to tie a text to the chart.
    void key(qsizetype player)
    {
        m_svg.start("svg", Layout::Tree);
        m_svg.attribute("xmlns", QStringLiteral("http://www.w3.org/2000/svg"));
        m_svg.attribute("class", QStringLiteral("key"));
        m_svg.attribute("width", QStringLiteral("40"));
        m_svg.attribute("height", QStringLiteral("20"));
        m_svg.attribute("viewBox", QStringLiteral("0 0 40 20"));
        m_svg.attribute("aria-hidden", QStringLiteral("true"));
        const Style style = styleOf(player);
        polyline({ QStringLiteral("2,10"), QStringLiteral("38,10") }, style);
        marker(style, 20, 10, false, QString());
        m_svg.end();
    }

private:
    // Sessions keep the numbers of the printed table, which also lists those without spreads.
    struct Drawn
    {
        qsizetype number;
        const ReportSession *session;
    };

    // ---- drawing primitives ----

    void rect(double x, double y, double w, double h, const QString &fill)
    {
        m_svg.empty("rect");
        m_svg.attribute("x", num(x));
        m_svg.attribute("y", num(y));
        m_svg.attribute("width", num(w));
        m_svg.attribute("height", num(h));
        m_svg.attribute("fill", fill);
    }

    void line(double x1, double y1, double x2, double y2, const QString &stroke, double strokeWidth,
              const QString &dash = QString())
    {
        m_svg.empty("line");
        m_svg.attribute("x1", num(x1));
        m_svg.attribute("y1", num(y1));
        m_svg.attribute("x2", num(x2));
        m_svg.attribute("y2", num(y2));
        m_svg.attribute("stroke", stroke);
        m_svg.attribute("stroke-width", num(strokeWidth));
        if (!dash.isEmpty())
            m_svg.attribute("stroke-dasharray", dash);
    }

    void text(double x, double y, const QString &content, int size, const char *anchor = "start",
              const QString &fill = ink, const QString &weight = QString(),
              const QString &className = QString())
    {
        m_svg.start("text");
        if (!className.isEmpty())
            m_svg.attribute("class", className);
        m_svg.attribute("x", num(x));
        m_svg.attribute("y", num(y));
        m_svg.attribute("font-size", QString::number(size));
        m_svg.attribute("text-anchor", QLatin1String(anchor));
        m_svg.attribute("fill", fill);
        if (!weight.isEmpty())
            m_svg.attribute("font-weight", weight);
        m_svg.text(content);
        m_svg.end();
    }

    void polyline(const QStringList &points, const Style &style)
    {
        m_svg.empty("polyline");
        m_svg.attribute("points", points.join(QLatin1Char(' ')));
        m_svg.attribute("fill", QStringLiteral("none"));
        m_svg.attribute("stroke", style.colour);
        m_svg.attribute("stroke-width", QStringLiteral("2"));
        m_svg.attribute("stroke-linejoin", QStringLiteral("round"));
        if (!style.dash.isEmpty())
            m_svg.attribute("stroke-dasharray", style.dash);
    }

    // Points outside the chance range are filled and ringed; inside it they are hollow.
    void marker(const Style &style, double x, double y, bool outside, const QString &title)
    {
        constexpr double r = 5.5;
        m_svg.start("g");
        m_svg.attribute("class",
                        outside ? QStringLiteral("point outside") : QStringLiteral("point"));
        if (outside) {
            m_svg.empty("circle");
            m_svg.attribute("cx", num(x));
            m_svg.attribute("cy", num(y));
            m_svg.attribute("r", num(r + 5));
            m_svg.attribute("fill", QStringLiteral("none"));
            m_svg.attribute("stroke", ink);
            m_svg.attribute("stroke-width", QStringLiteral("1.5"));
        }
        m_svg.empty("path");
        m_svg.attribute("d", markerOutline(style.shape, x, y, r));
        m_svg.attribute("fill", outside ? style.colour : QStringLiteral("white"));
        m_svg.attribute("stroke", style.colour);
        m_svg.attribute("stroke-width", QStringLiteral("2"));
        if (!title.isEmpty())
            m_svg.element("title", Layout::Inline, title);
        m_svg.end();
    }

    // ---- headings and legend ----

    void headings()
    {
        text(left, 34, QStringLiteral("Clairdeck: hits against chance"), 22, "start", ink,
             QStringLiteral("bold"));
        qint64 cards = 0;
        for (const Drawn &d : std::as_const(m_drawn))
            cards += d.session->stats.cards;
        QString sub = QStringLiteral("%1 session%2, %3 cards, %4 player%5")
                              .arg(m_drawn.size())
                              .arg(m_drawn.size() == 1 ? QString() : QStringLiteral("s"))
                              .arg(cards)
                              .arg(m_data->players.size())
                              .arg(m_data->players.size() == 1 ? QString() : QStringLiteral("s"));
        const qsizetype empty = m_data->sessions.size() - m_drawn.size();
        if (empty > 0)
            sub += QStringLiteral(" (%1 saved without any spread not shown)").arg(empty);
        text(left, 60, sub, 15, "start", softInk);
    }

    static constexpr double legendRow = 26;
    static constexpr double entryGap = 26;

    double nameWidth(const QString &name) const
    {
        return 7.6 * static_cast<double>(terminalColumns(shortName(name)));
    }

    // Where each player's legend entry starts: in rows, as many as fit.
    QList<QPointF> legendPlaces(double top) const
    {
        QList<QPointF> places;
        double x = left;
        double y = top;
        for (const Total &player : m_data->players) {
            const double w = 44 + nameWidth(displayName(player.label));
            if (x > left && x + w > right) {
                x = left;
                y += legendRow;
            }
            places << QPointF(x, y);
            x += w + entryGap;
        }
        return places;
    }

    double legendBottom(double top) const
    {
        const QList<QPointF> places = legendPlaces(top);
        return (places.isEmpty() ? top : places.last().y()) + 2 * legendRow;
    }

    void legend(double top)
    {
        const QList<QPointF> places = legendPlaces(top);
        for (qsizetype p = 0; p < m_data->players.size(); ++p) {
            const QString name = displayName(m_data->players[p].label);
            const double x = places[p].x(), y = places[p].y();
            const Style style = styleOf(p);
            m_svg.start("g");
            m_svg.attribute("class", QStringLiteral("legend-player"));
            m_svg.element("title", Layout::Inline, name);
            polyline(
                    { num(x) + QLatin1Char(',') + num(y), num(x + 36) + QLatin1Char(',') + num(y) },
                    style);
            marker(style, x + 18, y, false, QString());
            text(x + 44, y + 5, shortName(name), 14);
            m_svg.end();
        }
        const double y = legendBottom(top) - legendRow;
        double x = left;
        rect(x, y - 8, 36, 16, bandColour);
        text(x + 44, y + 5, QStringLiteral("range chance gives 95 % of the time"), 14, "start",
             softInk);
        x += 44 + 7.0 * 36 + entryGap;
        line(x, y, x + 36, y, ink, 1.5, QStringLiteral("6 4"));
        text(x + 44, y + 5, QStringLiteral("chance, 20 %"), 14, "start", softInk);
        x += 44 + 7.0 * 12 + entryGap;
        marker(Style{ softInk, QString(), Shape::Circle }, x + 10, y, true, QString());
        text(x + 28, y + 5, QStringLiteral("outside that range (filled, ringed)"), 14, "start",
             softInk);
    }

    // ---- the two views ----

    void frame(const Scale &scale, const QString &clipId, const QString &title,
               const QString &explanation)
    {
        text(left, scale.top - 32, title, 18, "start", ink, QStringLiteral("bold"));
        text(left, scale.top - 12, explanation, 14, "start", softInk);
        for (double rate = scale.low; rate <= scale.high + 1e-9; rate += scale.step) {
            const double y = scale.y(rate);
            line(left, y, right, y, QStringLiteral("#e4e4e4"), 1);
            const bool chance = std::abs(rate - chanceHitRate) < 1e-9;
            text(left - 10, y + 5, QStringLiteral("%1 %").arg(std::round(rate * 100)), 14, "end",
                 ink, chance ? QStringLiteral("bold") : QString());
        }
        m_svg.start("clipPath");
        m_svg.attribute("id", clipId);
        rect(left, scale.top, right - left, scale.bottom - scale.top, QStringLiteral("white"));
        m_svg.end();
    }

    void chanceLine(const Scale &scale)
    {
        const double y = scale.y(chanceHitRate);
        line(left, y, right, y, ink, 1.5, QStringLiteral("6 4"));
        line(left, scale.bottom, right, scale.bottom, ink, 1);
        line(left, scale.top, left, scale.bottom, ink, 1);
    }

    void startClipped(const QString &clipId)
    {
        m_svg.start("g");
        m_svg.attribute("clip-path", QStringLiteral("url(#%1)").arg(clipId));
    }

    static bool outsideChance(qint64 cards, qint64 hits)
    {
        return outsideChanceRange(cards, hits, chanceHitRate, 0.95);
    }

    void startSeries(qsizetype player, const char *view)
    {
        m_svg.start("g");
        m_svg.attribute("class", QStringLiteral("series"));
        m_svg.attribute("data-view", QLatin1String(view));
        m_svg.attribute("data-player", displayName(m_data->players[player].label));
    }

    double slot() const
    {
        return (right - left) / static_cast<double>(std::max<qsizetype>(1, m_drawn.size()));
    }
    double xOfSlot(qsizetype index) const
    {
        return left + (static_cast<double>(index) + 0.5) * slot();
    }

    // Which of a player's sessions (their places in ReportData::sessions, in date order) are
    // points of their own.
    template<typename T>
    QList<T> sample(const QList<T> &all) const
    {
        if (m_every == 1)
            return all;
        QList<T> some;
        for (qsizetype j = 0; j < all.size(); ++j)
            if (j % m_every == 0 || j + 1 == all.size())
                some << all[j];
        return some;
    }

    // Hit counts as rates: each session's chance range, or the widest of a column of sessions.
    void sessionBand(const Scale &scale)
    {
        const qsizetype count = m_drawn.size();
        const qsizetype columns = m_every == 1 ? count : std::min(count, mostPoints);
        for (qsizetype c = 0; c < columns; ++c) {
            const qsizetype first = c * count / columns, end = (c + 1) * count / columns;
            double hi = 0, lo = 1;
            for (qsizetype i = first; i < end; ++i) {
                const ReportSession &rs = *m_drawn[i].session;
                const auto n = static_cast<double>(rs.stats.cards);
                hi = std::max(hi, static_cast<double>(rs.chanceRange.hi) / n);
                lo = std::min(lo, static_cast<double>(rs.chanceRange.lo) / n);
            }
            const double overlap = end < count ? 0.5 : 0.0; // no seam between slots
            rect(left + static_cast<double>(first) * slot(), scale.y(hi),
                 static_cast<double>(end - first) * slot() + overlap, scale.y(lo) - scale.y(hi),
                 bandColour);
            m_svg.attribute("shape-rendering", QStringLiteral("crispEdges"));
        }
    }

    void sessionView(double top)
    {
        QList<QList<qsizetype>> shown;
        QList<double> rates;
        for (const QList<qsizetype> &mine : std::as_const(m_mine)) {
            shown << sample(mine);
            for (const qsizetype i : std::as_const(shown.last()))
                rates << m_drawn[i].session->stats.hitRate;
        }
        const Scale scale = fitScale(rates, top, plotHeight);
        const QString clipId = QStringLiteral("clairdeck-sessions-plot");
        frame(scale, clipId, QStringLiteral("Each session"),
              m_every == 1
                      ? QStringLiteral("Hit rate of every session in date order; shaded: what "
                                       "chance gives 95 % of the time for a session of that many "
                                       "cards")
                      : QStringLiteral("Hit rate of one in %L1 sessions of each player, in date "
                                       "order; shaded: what chance gives 95 % of the time")
                                .arg(m_every));

        startClipped(clipId);
        sessionBand(scale);
        m_svg.end();
        chanceLine(scale);

        for (qsizetype p = 0; p < m_data->players.size(); ++p) {
            const QList<qsizetype> &mine = shown[p];
            if (mine.isEmpty())
                continue;
            const Style style = styleOf(p);
            startSeries(p, "sessions");
            QStringList points;
            for (const qsizetype i : std::as_const(mine))
                points << num(xOfSlot(i)) + QLatin1Char(',')
                                + num(scale.y(m_drawn[i].session->stats.hitRate));
            polyline(points, style);
            for (const qsizetype i : std::as_const(mine)) {
                const ReportSession &rs = *m_drawn[i].session;
                const QString title = m_target == Target::File
                        ? QStringLiteral("%1 %2, %3 %4: %5 of %6 hits (%7)")
                                  .arg(QString::number(m_drawn[i].number),
                                       isolated(displayName(rs.session.player)),
                                       printable(rs.session.date), printable(rs.session.time),
                                       QString::number(rs.stats.hits),
                                       QString::number(rs.stats.cards),
                                       percentText(rs.stats.hitRate))
                        : pointTitle(QStringLiteral("%1, session %2")
                                             .arg(isolated(displayName(rs.session.player)),
                                                  QString::number(m_drawn[i].number)),
                                     m_drawn[i], QStringLiteral("Cards"), rs.stats.cards,
                                     rs.stats.hits);
                marker(style, xOfSlot(i), scale.y(rs.stats.hitRate),
                       rs.stats.hits < rs.chanceRange.lo || rs.stats.hits > rs.chanceRange.hi,
                       title);
            }
            m_svg.end();
        }
        sessionAxis(scale);
    }

    // Several lines, which browsers show as they are. One arg() call for all: a chained one would
    // read "%1" in a name or a file name as a place for the next figure.
    static QString pointTitle(const QString &heading, const Drawn &drawn, const QString &cardsTerm,
                              qint64 cards, qint64 hits)
    {
        const ReportSession &rs = *drawn.session;
        return QStringLiteral("%1\nFile: %2\nDate: %3, %4\n%5: %6, hits: %7, hit rate: %8")
                .arg(heading, isolated(printable(rs.session.file)), isoDate(drawn),
                     printable(rs.session.time), cardsTerm, QString::number(cards),
                     QString::number(hits),
                     percentText(static_cast<double>(hits) / static_cast<double>(cards)));
    }

    static QString isoDate(const Drawn &drawn)
    {
        return drawn.session->time.when.date().toString(Qt::ISODate);
    }

    // Label widths for Liberation Sans, which has Arial's metrics: digits are 0.556 em and the
    // hyphen 0.333 em; rounded up, since other fonts and hinting at other scales differ a little.
    static constexpr double digitWidth = 8.0; // at 14 px
    static constexpr double dateWidth = 70; // "2026-12-15" at 13 px
    static constexpr double labelGap = 8;

    static double numberWidth(qsizetype number)
    {
        return digitWidth * static_cast<double>(QString::number(number).size());
    }

    qsizetype evenStep(double room) const
    {
        for (qsizetype power = 1;; power *= 10)
            for (const qsizetype factor : { 1, 2, 5 })
                if (static_cast<double>(factor * power) * slot() >= room)
                    return factor * power;
    }

    // Every session's number while they fit; else every step-th session's (1, 2, 5, 10, 20, ...
    // apart), so that the labels stay evenly spaced, with the first and the last always shown.
    QList<qsizetype> numberedSessions() const
    {
        const qsizetype last = m_drawn.size() - 1;
        const qsizetype step = evenStep(numberWidth(m_drawn[last].number) + labelGap);
        const auto clear = [&](qsizetype a, qsizetype b) {
            return xOfSlot(b) - xOfSlot(a)
                    >= (numberWidth(m_drawn[a].number) + numberWidth(m_drawn[b].number)) / 2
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
    void sessionDates(const Scale &scale)
    {
        struct Run
        {
            qsizetype first, last;
            double centre;
        };
        QList<Run> shown;
        bool allShown = true;
        for (qsizetype first = 0; first < m_drawn.size();) {
            qsizetype last = first;
            while (last + 1 < m_drawn.size()
                   && m_drawn[last + 1].session->time.when.date()
                           == m_drawn[first].session->time.when.date())
                ++last;
            const double centre = std::min((xOfSlot(first) + xOfSlot(last)) / 2,
                                           width - dateWidth / 2 - 2); // inside the picture
            if (shown.isEmpty() || centre - shown.last().centre >= dateWidth + labelGap)
                shown << Run{ first, last, centre };
            else
                allShown = false;
            first = last + 1;
        }
        for (const Run &run : std::as_const(shown)) {
            const double from = xOfSlot(run.first), to = xOfSlot(run.last);
            if (allShown && run.last > run.first) {
                const double reach = std::min(slot() * 0.35, 10.0);
                line(from - reach, scale.bottom + 30, to + reach, scale.bottom + 30, softInk, 1);
            }
            text(run.centre, scale.bottom + 46, isoDate(m_drawn[run.first]), 13, "middle", softInk,
                 QString(), QStringLiteral("tick date"));
        }
    }

    // At most ten evenly spread sessions, each with its date, in the picture on its own; on the
    // page every session's number while they fit (numberedSessions) and each date once
    // (sessionDates), marked for the page's style sheet.
    QList<qsizetype> spreadSessions() const
    {
        const qsizetype count = m_drawn.size();
        const auto room = static_cast<qsizetype>((right - left) / 80.0); // a date is ~70 px
        const qsizetype ticks = std::min(count, room);
        QList<qsizetype> shown;
        for (qsizetype t = 0; t < ticks; ++t)
            shown << (ticks == 1 ? 0 : (t * (count - 1) + (ticks - 1) / 2) / (ticks - 1));
        return shown;
    }

    void sessionAxis(const Scale &scale)
    {
        const bool onPage = m_target == Target::Page;
        for (const qsizetype i : onPage ? numberedSessions() : spreadSessions()) {
            const double x = xOfSlot(i);
            line(x, scale.bottom, x, scale.bottom + (onPage ? 6 : 5), ink, 1);
            text(x, scale.bottom + 22, QString::number(m_drawn[i].number), 14, "middle", ink,
                 QString(), onPage ? QStringLiteral("tick session") : QString());
            // A date is wider than a slot at the right end; it stays inside the picture.
            if (!onPage)
                text(std::min(x, width - 38), scale.bottom + 40, isoDate(m_drawn[i]), 13, "middle",
                     softInk);
        }
        if (onPage)
            sessionDates(scale);
        text((left + right) / 2, scale.bottom + (onPage ? 72 : 66),
             onPage ? QStringLiteral("Session (number in the table) and date")
                    : QStringLiteral("Session (number in the table, and date)"),
             15, "middle");
    }

    struct CumulativePoint
    {
        qint64 cards = 0;
        qint64 hits = 0;
        const Drawn *drawn = nullptr;
    };

    void cumulativeView(double top)
    {
        QList<QList<CumulativePoint>> byPlayer;
        qint64 mostCards = 0;
        QList<double> rates;
        for (const QList<qsizetype> &mine : std::as_const(m_mine)) {
            QList<CumulativePoint> points;
            CumulativePoint next;
            for (const qsizetype i : mine) {
                next.cards += m_drawn[i].session->stats.cards;
                next.hits += m_drawn[i].session->stats.hits;
                next.drawn = &m_drawn[i];
                points << next;
            }
            byPlayer << sample(points);
            for (const CumulativePoint &c : std::as_const(byPlayer.last()))
                rates << static_cast<double>(c.hits) / static_cast<double>(c.cards);
            mostCards = std::max(mostCards, next.cards);
        }
        const Scale scale = fitScale(rates, top, plotHeight);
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

        startClipped(clipId);
        funnel(scale, cardScale);
        m_svg.end();
        chanceLine(scale);

        for (qsizetype p = 0; p < byPlayer.size(); ++p) {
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
                const QString title = m_target == Target::File
                        ? QStringLiteral("%1 up to session %2: %3 of %4 cards (%5)")
                                  .arg(isolated(displayName(m_data->players[p].label)),
                                       QString::number(c.drawn->number), QString::number(c.hits),
                                       QString::number(c.cards), percentText(rate))
                        : pointTitle(QStringLiteral("%1, all cards up to session %2")
                                             .arg(isolated(displayName(m_data->players[p].label)),
                                                  QString::number(c.drawn->number)),
                                     *c.drawn, QStringLiteral("Cards so far"), c.cards, c.hits);
                marker(style, xOf(c.cards), scale.y(rate), outsideChance(c.cards, c.hits), title);
            }
            m_svg.end();
        }
        cardsAxis(scale, cardScale);
    }

    // The 95 % chance range of the hit rate after n cards, for n up to the longest record.
    void funnel(const Scale &scale, const CardScale &cards)
    {
        QStringList upper, lower;
        for (const qint64 n : cards.samples()) {
            const HitRange range = chanceRange(n, chanceHitRate, 0.95);
            const double x = cards.x(n);
            upper << num(x) + QLatin1Char(',')
                            + num(scale.y(static_cast<double>(range.hi) / static_cast<double>(n)));
            lower.prepend(num(x) + QLatin1Char(',')
                          + num(scale.y(static_cast<double>(range.lo) / static_cast<double>(n))));
        }
        m_svg.empty("polygon");
        m_svg.attribute("points", (upper + lower).join(QLatin1Char(' ')));
        m_svg.attribute("fill", bandColour);
    }

    void cardsAxis(const Scale &scale, const CardScale &cards)
    {
        const QString tickClass =
                m_target == Target::Page ? QStringLiteral("tick cards") : QString();
        for (const qint64 tick : cards.ticks()) {
            const double x = cards.x(tick);
            line(x, scale.bottom, x, scale.bottom + 5, ink, 1);
            text(x, scale.bottom + 22, QStringLiteral("%L1").arg(tick), 14, "middle", ink,
                 QString(), tickClass);
        }
        text((left + right) / 2, scale.bottom + 48,
             cards.logarithmic ? QStringLiteral("Cards so far (logarithmic scale)")
                               : QStringLiteral("Cards so far"),
             15, "middle");
    }

    Markup &m_svg;
    Target m_target;
    const ReportData *m_data = nullptr;
    QList<Drawn> m_drawn;
    QHash<QString, qsizetype> m_playerIndex;
    QList<QList<qsizetype>> m_mine; // each player's places in m_drawn
    qsizetype m_every = 1; // every how many of a player's sessions is drawn
};

} // namespace

QByteArray svgChart(const ReportData &data)
{
    Markup svg;
    svg.trusted(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    Chart(svg, Target::File).write(data);
    return svg.endLine().toUtf8();
}

void writeChart(Markup &page, const ReportData &data)
{
    Chart(page, Target::Page).write(data);
}

QByteArray svgChartElement(const ReportData &data)
{
    Markup svg;
    writeChart(svg, data);
    return svg.toUtf8();
}

void writePlayerKey(Markup &page, qsizetype player)
{
    Chart(page, Target::Page).key(player);
}

} // namespace report
