// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SvgChart.h"

#include "report/Binomial.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

constexpr double width = 960, height = 580;
constexpr double left = 80, right = 930, top = 84, bottom = 440;
const QString inRangeColour = QStringLiteral("#1f4e79");
const QString aboveColour = QStringLiteral("#d35400");
const QString belowColour = QStringLiteral("#7d3c98");
const QString bandColour = QStringLiteral("#cfe2f3");

QString num(double value)
{
    return QString::number(value, 'f', 1);
}

double yOf(double rate)
{
    return bottom - rate * (bottom - top);
}

class Chart
{
public:
    explicit Chart(QByteArray *target) : m_xml(target) { m_xml.setAutoFormatting(true); }

    void write(const ReportData &data)
    {
        for (qsizetype i = 0; i < data.sessions.size(); ++i)
            if (data.sessions[i].stats.cards > 0)
                m_drawn << Drawn{ i + 1, &data.sessions[i] };

        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("svg"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        m_xml.writeAttribute(QStringLiteral("width"), num(width));
        m_xml.writeAttribute(QStringLiteral("height"), num(height));
        m_xml.writeAttribute(QStringLiteral("viewBox"),
                             QStringLiteral("0 0 %1 %2").arg(width).arg(height));
        m_xml.writeAttribute(QStringLiteral("font-family"),
                             QStringLiteral("Liberation Sans, Arial, Helvetica, sans-serif"));
        rect(0, 0, width, height, QStringLiteral("white"));
        headings(data);
        grid();
        bands();
        chanceLine();
        points();
        xAxis();
        legend();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    double slot() const
    {
        return (right - left) / static_cast<double>(std::max<qsizetype>(1, m_drawn.size()));
    }
    double xOf(qsizetype index) const { return left + (static_cast<double>(index) + 0.5) * slot(); }

    void rect(double x, double y, double w, double h, const QString &fill)
    {
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        m_xml.writeAttribute(QStringLiteral("x"), num(x));
        m_xml.writeAttribute(QStringLiteral("y"), num(y));
        m_xml.writeAttribute(QStringLiteral("width"), num(w));
        m_xml.writeAttribute(QStringLiteral("height"), num(h));
        m_xml.writeAttribute(QStringLiteral("fill"), fill);
    }

    void line(double x1, double y1, double x2, double y2, const QString &stroke, double strokeWidth,
              const QString &dash = QString())
    {
        m_xml.writeEmptyElement(QStringLiteral("line"));
        m_xml.writeAttribute(QStringLiteral("x1"), num(x1));
        m_xml.writeAttribute(QStringLiteral("y1"), num(y1));
        m_xml.writeAttribute(QStringLiteral("x2"), num(x2));
        m_xml.writeAttribute(QStringLiteral("y2"), num(y2));
        m_xml.writeAttribute(QStringLiteral("stroke"), stroke);
        m_xml.writeAttribute(QStringLiteral("stroke-width"), num(strokeWidth));
        if (!dash.isEmpty())
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), dash);
    }

    void text(double x, double y, const QString &content, int size,
              const QString &anchor = QStringLiteral("start"),
              const QString &fill = QStringLiteral("#222222"), const QString &transform = QString())
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), num(x));
        m_xml.writeAttribute(QStringLiteral("y"), num(y));
        m_xml.writeAttribute(QStringLiteral("font-size"), QString::number(size));
        m_xml.writeAttribute(QStringLiteral("text-anchor"), anchor);
        m_xml.writeAttribute(QStringLiteral("fill"), fill);
        if (!transform.isEmpty())
            m_xml.writeAttribute(QStringLiteral("transform"), transform);
        m_xml.writeCharacters(content);
        m_xml.writeEndElement();
    }

    void headings(const ReportData &data)
    {
        text(left, 34, QStringLiteral("Clairdeck: hit rate per session"), 22);
        qint64 cards = 0;
        for (const Drawn &d : std::as_const(m_drawn))
            cards += d.session->stats.cards;
        QString sub = QStringLiteral("%1 session%2, %3 cards, in date order")
                              .arg(m_drawn.size())
                              .arg(m_drawn.size() == 1 ? QString() : QStringLiteral("s"))
                              .arg(cards);
        const qsizetype empty = data.sessions.size() - m_drawn.size();
        if (empty > 0)
            sub += QStringLiteral(" (%1 saved without any spread not shown)").arg(empty);
        text(left, 60, sub, 14, QStringLiteral("start"), QStringLiteral("#555555"));
    }

    void grid()
    {
        for (int pct = 0; pct <= 100; pct += 20) {
            const double y = yOf(pct / 100.0);
            line(left, y, right, y, QStringLiteral("#dddddd"), 1);
            text(left - 10, y + 5, QStringLiteral("%1 %").arg(pct), 13, QStringLiteral("end"));
        }
        text(24, (top + bottom) / 2, QStringLiteral("Hit rate"), 15, QStringLiteral("middle"),
             QStringLiteral("#222222"),
             QStringLiteral("rotate(-90 24 %1)").arg(num((top + bottom) / 2)));
    }

    void bands()
    {
        for (qsizetype i = 0; i < m_drawn.size(); ++i) {
            const qint64 n = m_drawn[i].session->stats.cards;
            const HitRange range = chanceRange(n, chanceHitRate, 0.95);
            const double high = yOf(static_cast<double>(range.hi) / static_cast<double>(n));
            const double low = yOf(static_cast<double>(range.lo) / static_cast<double>(n));
            const double overlap = i + 1 < m_drawn.size() ? 0.5 : 0.0; // no seam between neighbours
            rect(left + static_cast<double>(i) * slot(), high, slot() + overlap, low - high,
                 bandColour);
            m_xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
        }
    }

    void chanceLine()
    {
        const double y = yOf(chanceHitRate);
        line(left, y, right, y, QStringLiteral("#333333"), 1.5, QStringLiteral("7 5"));
        line(left, bottom, right, bottom, QStringLiteral("#333333"), 1);
        line(left, top, left, bottom, QStringLiteral("#333333"), 1);
    }

    void points()
    {
        if (m_drawn.isEmpty()) {
            text((left + right) / 2, (top + bottom) / 2,
                 QStringLiteral("No session with revealed spreads"), 16, QStringLiteral("middle"));
            return;
        }
        QStringList path;
        for (qsizetype i = 0; i < m_drawn.size(); ++i)
            path << num(xOf(i)) + QLatin1Char(',') + num(yOf(m_drawn[i].session->stats.hitRate));
        m_xml.writeEmptyElement(QStringLiteral("polyline"));
        m_xml.writeAttribute(QStringLiteral("points"), path.join(QLatin1Char(' ')));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("stroke"), inRangeColour);
        m_xml.writeAttribute(QStringLiteral("stroke-opacity"), QStringLiteral("0.35"));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1.5"));

        const double radius = std::clamp(slot() * 0.3, 2.5, 6.0);
        for (qsizetype i = 0; i < m_drawn.size(); ++i)
            point(i, radius);
    }

    void point(qsizetype index, double radius)
    {
        const ReportSession &rs = *m_drawn[index].session;
        const HitRange range = chanceRange(rs.stats.cards, chanceHitRate, 0.95);
        const QString colour = rs.stats.hits > range.hi ? aboveColour
                : rs.stats.hits < range.lo              ? belowColour
                                                        : inRangeColour;
        m_xml.writeStartElement(QStringLiteral("circle"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("session"));
        m_xml.writeAttribute(QStringLiteral("cx"), num(xOf(index)));
        m_xml.writeAttribute(QStringLiteral("cy"), num(yOf(rs.stats.hitRate)));
        m_xml.writeAttribute(QStringLiteral("r"), num(radius));
        m_xml.writeAttribute(QStringLiteral("fill"), colour);
        m_xml.writeTextElement(QStringLiteral("title"),
                               QStringLiteral("%1 %2, %3 %4: %5 of %6 hits (%7 %)")
                                       .arg(m_drawn[index].number)
                                       .arg(displayName(rs.session.player),
                                            printable(rs.session.date), printable(rs.session.time))
                                       .arg(rs.stats.hits)
                                       .arg(rs.stats.cards)
                                       .arg(100.0 * rs.stats.hitRate, 0, 'f', 1));
        m_xml.writeEndElement();
    }

    void xAxis()
    {
        const qsizetype count = m_drawn.size();
        const auto room =
                static_cast<qsizetype>((right - left) / 75.0); // a date label is about 65 px wide
        const qsizetype ticks = std::min(count, room);
        for (qsizetype t = 0; t < ticks; ++t) {
            const qsizetype i = ticks == 1 ? 0 : (t * (count - 1) + (ticks - 1) / 2) / (ticks - 1);
            const double x = xOf(i);
            line(x, bottom, x, bottom + 5, QStringLiteral("#333333"), 1);
            text(x, bottom + 22, QString::number(m_drawn[i].number), 13, QStringLiteral("middle"));
            text(x, bottom + 39, m_drawn[i].session->time.when.date().toString(Qt::ISODate), 12,
                 QStringLiteral("middle"), QStringLiteral("#555555"));
        }
        text((left + right) / 2, bottom + 66,
             QStringLiteral("Session (number and date), in date order"), 15,
             QStringLiteral("middle"));
    }

    void legend()
    {
        const double y = height - 28;
        double x = left;
        const auto dot = [&](const QString &colour, const QString &label) {
            m_xml.writeEmptyElement(QStringLiteral("circle"));
            m_xml.writeAttribute(QStringLiteral("cx"), num(x + 6));
            m_xml.writeAttribute(QStringLiteral("cy"), num(y - 4));
            m_xml.writeAttribute(QStringLiteral("r"), QStringLiteral("5"));
            m_xml.writeAttribute(QStringLiteral("fill"), colour);
            text(x + 16, y, label, 13);
            x += 22 + 6.6 * static_cast<double>(label.size());
        };
        dot(inRangeColour, QStringLiteral("session"));
        dot(aboveColour, QStringLiteral("above the chance range"));
        dot(belowColour, QStringLiteral("below it"));
        line(x, y - 4, x + 28, y - 4, QStringLiteral("#333333"), 1.5, QStringLiteral("7 5"));
        text(x + 34, y, QStringLiteral("chance, 20 %"), 13);
        x += 34 + 6.6 * 12 + 16;
        rect(x, y - 12, 22, 14, bandColour);
        text(x + 28, y, QStringLiteral("what chance gives 95 % of the time for the session's size"),
             13);
    }

    // Sessions keep the numbers of the printed table, which also lists those without spreads.
    struct Drawn
    {
        qsizetype number;
        const ReportSession *session;
    };

    QXmlStreamWriter m_xml;
    QList<Drawn> m_drawn;
};

} // namespace

QByteArray svgChart(const ReportData &data)
{
    QByteArray svg;
    Chart(&svg).write(data);
    return svg;
}

} // namespace report
