// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SvgChart.h"

#include "report/Binomial.h"
#include "report/TextTable.h"

#include <QHash>
#include <QPointF>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace report {
namespace {

// Draws a report as one SVG picture: a legend, then a plot of the hit rate of each session, then
// one of each player's running hit rate, both against the 95 % range of chance. write() first
// collects the sessions that have cards and the players' indexes, which the layout and both plots
// read. The height of the legend decides where the plots start. Elements go to the XML writer in
// painting order, so what is written later lies on top, and each opened element must be closed in
// turn. The same class also draws a player's small key for use beside a text.
constexpr double width = 960;
// The plot's sides, shared by both plots and the legend: 846 wide. The space left of it holds the
// percent labels, which end 10 units before the plot.
constexpr double left = 84, right = 930;
constexpr double plotHeight = 280;
const QString ink = QStringLiteral("#222222");
const QString softInk = QStringLiteral("#555555");
// One colour for the bands of both plots and their sample in the legend, so the three match.
const QString bandColour = QStringLiteral("#dde3ea");

// Okabe and Ito's colours, which stay apart in every common kind of colour blindness (their
// yellow is left out: it vanishes on white). Shape and line style tell players apart as well,
// for print in black and white.
const QStringList colours{ "#0072B2", "#D55E00", "#009E73", "#CC79A7",
                           "#E69F00", "#56B4E9", "#000000" };
const QStringList dashes{ "", "9 4", "2 3", "10 3 2 3", "16 5", "6 2 1 2 1 2", "1 6" };
// styleOf() casts a number to this type, so the values must run from 0 without gaps and their
// order decides which player gets which shape.
enum class Shape { Circle, Square, TriangleUp, Diamond, TriangleDown, Plus, Star };
// Must equal the lengths of `colours` and `dashes` and the number of shapes, as styleOf() takes
// every index modulo this.
constexpr int styleCount = 7;

struct Style
{
    QString colour;
    QString dash;
    Shape shape;
};

// The first seven players take colour, dash and shape of the same index. With each further seven
// the dash moves on by one and the shape by two, so no combination returns before player 49.
// Player 7, for example, has colour 0 again but dash 1 and shape 2, an upward triangle.
Style styleOf(qsizetype player)
{
    const auto i = static_cast<int>(player);
    return Style{ colours[i % styleCount], dashes[(i + i / styleCount) % styleCount],
                  static_cast<Shape>((i + 2 * (i / styleCount)) % styleCount) };
}

// One decimal and a point in every locale, as SVG coordinates need; a decimal comma would split a
// number in two.
QString num(double value)
{
    return QString::number(value, 'f', 1);
}

// Takes a fraction, not a percentage: 0.2134 becomes "21.3 %".
QString percentText(double rate)
{
    return QStringLiteral("%1 %").arg(100.0 * rate, 0, 'f', 1);
}

// A vertical scale that fits the values and always shows the 20 % chance line.
struct Scale
{
    // `low`, `high` and `step` are hit rates as fractions; `top` and `bottom` are picture
    // coordinates.
    double low = 0;
    double high = 1;
    double step = 0.2;
    double top = 0;
    double bottom = 0;

    // SVG's y grows downwards, so `low` lands on `bottom` and `high` on `top`. With 0.1 to 0.3
    // between 100 and 380, a rate of 0.2 gives 380 - 0.5 * 280 = 240. `high` must be above `low`.
    double y(double rate) const { return bottom - (rate - low) / (high - low) * (bottom - top); }
};

Scale fitScale(QList<double> rates, double top)
{
    // `rates` is the function's own copy, so this leaves the caller's list alone. It keeps the
    // chance line within the scale and makes an empty list valid for minmax_element().
    rates << chanceHitRate;
    const auto [lowest, highest] = std::minmax_element(rates.cbegin(), rates.cend());
    const double span = *highest - *lowest;
    Scale scale;
    // The 20 % of chance is a whole multiple of all three steps, so it falls on a grid line that
    // frame() can print in bold.
    scale.step = span <= 0.3 ? 0.05 : span <= 0.6 ? 0.1 : 0.2;
    // Room above and below, so that markers at the extremes do not sit on the edge. Rates from
    // 0.14 to 0.26 have a span of 0.12 and a margin of 0.02; rounded outwards to steps of 0.05 the
    // scale runs from 0.10 to 0.30.
    const double margin = std::max(0.02, span * 0.08);
    scale.low = std::max(0.0, std::floor((*lowest - margin) / scale.step) * scale.step);
    scale.high = std::min(1.0, std::ceil((*highest + margin) / scale.step) * scale.step);
    // Keeps at least two steps of height, also when all rates are equal; y() divides by this
    // difference. Rates all at 20 % give 15 % to 25 %.
    if (scale.high - scale.low < 2 * scale.step)
        scale.high = std::min(1.0, scale.low + 2 * scale.step);
    scale.top = top;
    scale.bottom = top + plotHeight;
    return scale;
}

// 1, 2 or 5 times a power of ten, giving at most `most` steps over `range`.
double niceStep(double range, int most)
{
    // At least 1, so that ticks() never gets a step that its cast to a whole number turns into 0,
    // which would make its loop endless.
    const double raw = std::max(1.0, range / most);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The first factor that reaches `raw` wins: 1000 cards in at most 8 steps give raw 125 and
    // power 100, so 1 is too small and 2 gives 200. The return after the loop covers a logarithm
    // rounded the wrong way.
    for (const double factor : { 1.0, 2.0, 5.0, 10.0 })
        if (factor * power >= raw)
            return factor * power;
    return 10.0 * power;
}

// Cards so far, across the plot. When one record is far longer than another, a logarithmic
// scale keeps the short ones readable and shows the whole narrowing of the chance range.
struct CardScale
{
    // Logarithmic from 200 cards on when the longest record is more than 20 times the shortest:
    // 1000 against 40 is, 1000 against 50 is not. A logarithm has no zero, so that scale starts at
    // 5 cards. `last` is at least 5, which keeps x() from dividing by zero.
    CardScale(qint64 most, qint64 fewest)
        : logarithmic(most >= 200 && most > 20 * fewest),
          first(logarithmic ? 5 : 0),
          last(std::max<qint64>(most, 5))
    {
    }

    // On the logarithmic scale `cards` must be above 0, and 5 lands on the left edge. With `last`
    // at 500, 50 cards lie half way, at 507, because ln 10 is half of ln 100; on the linear scale
    // 250 cards would lie there.
    double x(qint64 cards) const
    {
        const double share = logarithmic
                ? std::log(static_cast<double>(cards) / static_cast<double>(first))
                        / std::log(static_cast<double>(last) / static_cast<double>(first))
                : static_cast<double>(cards) / static_cast<double>(last);
        return left + share * (right - left);
    }

    // Card counts to draw the chance range at: a session has whole spreads of five cards.
    QList<qint64> samples() const
    {
        QList<qint64> counts;
        constexpr int steps = 240;
        for (int k = 0; k <= steps; ++k) {
            const double at = logarithmic
                    ? 5.0 * std::pow(static_cast<double>(last) / 5.0, double(k) / steps)
                    : 5.0 + (static_cast<double>(last) - 5.0) * k / steps;
            // Rounds to whole spreads. For short records many samples fall on the same count and
            // are dropped below: up to 100 cards, the 241 samples leave the 20 counts 5, 10, ...
            // 100.
            const qint64 n = std::clamp<qint64>(std::llround(at / 5.0) * 5, 5, last);
            if (counts.isEmpty() || counts.last() != n)
                counts << n;
        }
        // Rounding can end below a `last` that is not a multiple of five: 12 gives 10 as its last
        // sample. Without this the band would stop short of the right edge.
        if (counts.last() != last)
            counts << last;
        return counts;
    }

    QList<qint64> ticks() const
    {
        QList<qint64> at;
        if (logarithmic) {
            // Powers of ten up to the end of the scale: 500 cards give ticks at 10 and 100.
            for (qint64 t = 10; t <= last; t *= 10)
                at << t;
        } else {
            const auto step = static_cast<qint64>(niceStep(static_cast<double>(last), 8));
            for (qint64 t = 0; t <= last; t += step)
                at << t;
        }
        return at;
    }

    // This must stay declared before `first`: members are initialised in the order of declaration,
    // and `first` is worked out from it.
    bool logarithmic;
    qint64 first;
    qint64 last;
};

// Names are cut to fit the legend; the full name is in the tooltip.
QString shortName(const QString &name, qsizetype columns)
{
    // Width is counted in columns by terminalColumns() and not in characters, the same measure
    // nameWidth() lays the legend out with.
    if (terminalColumns(name) <= columns)
        return name;
    QString cut;
    // Goes by code points, so a character stored as a surrogate pair is not cut in half.
    for (const char32_t c : name.toUcs4()) {
        const QString next = cut + QString::fromUcs4(&c, 1);
        // One column is kept free for the ellipsis: of a name cut to 28 columns at most 27 remain.
        if (terminalColumns(next) > columns - 1)
            break;
        cut = next;
    }
    return cut + QChar(0x2026);
}

// One object writes one picture, as the functions at the end of the file use it: `m_drawn` is not
// cleared, so a second write() would add the sessions again. The target array belongs to the
// caller and must outlive the object.
class Chart
{
public:
    Chart(QByteArray *target, bool standalone) : m_xml(target), m_standalone(standalone)
    {
        m_xml.setAutoFormatting(true);
    }

    void write(const ReportData &data)
    {
        // Kept as a pointer, and `m_drawn` points into its sessions, so `data` must stay unchanged
        // until write() returns.
        m_data = &data;
        // Leaving out sessions without cards also protects the divisions by the card count further
        // down. The number still counts them: if the third session is empty, the drawn ones are 1,
        // 2, 4 and so on.
        for (qsizetype i = 0; i < data.sessions.size(); ++i)
            if (data.sessions[i].stats.cards > 0)
                m_drawn << Drawn{ i + 1, &data.sessions[i] };
        // The position among the players is also their style number, which ties the legend, both
        // plots and the separate keys together.
        for (qsizetype p = 0; p < data.players.size(); ++p)
            m_playerIndex.insert(data.players[p].label, p);

        // The legend's height must be known before anything is drawn, so its layout is worked out
        // here and again in legend(); both calls need the same top, 86. One row of players gives a
        // legend bottom of 138, plots at 194 and 604, and a height of 964.
        const double sessionsTop = legendBottom(86) + 56;
        const double cumulativeTop = sessionsTop + plotHeight + 130;
        const double height = std::ceil(cumulativeTop + plotHeight + 80);

        if (m_standalone)
            m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("svg"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        m_xml.writeAttribute(QStringLiteral("width"), QString::number(width));
        m_xml.writeAttribute(QStringLiteral("height"), QString::number(height));
        m_xml.writeAttribute(QStringLiteral("viewBox"),
                             QStringLiteral("0 0 %1 %2").arg(width).arg(height));
        m_xml.writeAttribute(QStringLiteral("role"), QStringLiteral("img"));
        m_xml.writeAttribute(QStringLiteral("aria-label"),
                             QStringLiteral("Hit rate of each session and of all cards so far, "
                                            "per player, against chance"));
        m_xml.writeAttribute(QStringLiteral("style"),
                             QStringLiteral("font-family: 'Liberation Sans', Arial, Helvetica, "
                                            "sans-serif"));
        // Painted first, as a background of its own: the line colours and the hollow markers count
        // on white, whatever the page behind has.
        rect(0, 0, width, height, QStringLiteral("white"));
        headings();
        legend(86);
        // The legend and the full height stay even when there is nothing to plot; the message
        // stands where the middle of the first plot would be.
        if (m_drawn.isEmpty()) {
            text(width / 2, sessionsTop + plotHeight / 2,
                 QStringLiteral("No session with revealed spreads"), 18, "middle");
        } else {
            sessionView(sessionsTop);
            cumulativeView(cumulativeTop);
        }
        m_xml.writeEndElement();
        if (m_standalone)
            m_xml.writeEndDocument();
    }

    // A player's line and marker, small, to tie a text to the chart.
    void key(qsizetype player)
    {
        m_xml.writeStartElement(QStringLiteral("svg"));
        m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("key"));
        m_xml.writeAttribute(QStringLiteral("width"), QStringLiteral("40"));
        m_xml.writeAttribute(QStringLiteral("height"), QStringLiteral("20"));
        m_xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 40 20"));
        m_xml.writeAttribute(QStringLiteral("aria-hidden"), QStringLiteral("true"));
        // The style follows from the index alone, so this works without write() and its data.
        const Style style = styleOf(player);
        polyline({ QStringLiteral("2,10"), QStringLiteral("38,10") }, style);
        marker(style, 20, 10, false, QString());
        m_xml.writeEndElement();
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
        // The writer leaves an empty element open until the next one begins, so a caller can add
        // further attributes right after this; sessionView() does.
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

    // `y` is the baseline of the text, not its middle, which is why labels beside a line are
    // placed 5 units below it.
    void text(double x, double y, const QString &content, int size, const char *anchor = "start",
              const QString &fill = ink, const QString &weight = QString())
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), num(x));
        m_xml.writeAttribute(QStringLiteral("y"), num(y));
        m_xml.writeAttribute(QStringLiteral("font-size"), QString::number(size));
        m_xml.writeAttribute(QStringLiteral("text-anchor"), QLatin1String(anchor));
        m_xml.writeAttribute(QStringLiteral("fill"), fill);
        if (!weight.isEmpty())
            m_xml.writeAttribute(QStringLiteral("font-weight"), weight);
        // The writer escapes markup characters, so a player's name may contain < or &.
        m_xml.writeCharacters(content);
        m_xml.writeEndElement();
    }

    void polyline(const QStringList &points, const Style &style)
    {
        m_xml.writeEmptyElement(QStringLiteral("polyline"));
        m_xml.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("stroke"), style.colour);
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
        m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
        if (!style.dash.isEmpty())
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), style.dash);
    }

    static QString shapePath(Shape shape, double x, double y, double r)
    {
        // A point relative to the marker's middle, as a path wants it: "x y".
        const auto at = [&](double dx, double dy) {
            return num(x + dx) + QLatin1Char(' ') + num(y + dy);
        };
        switch (shape) {
        case Shape::Circle:
            // Two half circles, since an arc that ends where it starts draws nothing.
            return QStringLiteral("M%1 A%2 %2 0 1 0 %3 A%2 %2 0 1 0 %1 Z")
                    .arg(at(-r, 0), num(r), at(r, 0));
        case Shape::Square: {
            const double s = r * 0.88;
            return QStringLiteral("M%1 L%2 L%3 L%4 Z")
                    .arg(at(-s, -s), at(s, -s), at(s, s), at(-s, s));
        }
        case Shape::TriangleUp:
            return QStringLiteral("M%1 L%2 L%3 Z")
                    .arg(at(0, -1.2 * r), at(1.1 * r, 0.8 * r), at(-1.1 * r, 0.8 * r));
        case Shape::Diamond:
            return QStringLiteral("M%1 L%2 L%3 L%4 Z")
                    .arg(at(0, -1.25 * r), at(1.1 * r, 0), at(0, 1.25 * r), at(-1.1 * r, 0));
        case Shape::TriangleDown:
            return QStringLiteral("M%1 L%2 L%3 Z")
                    .arg(at(0, 1.2 * r), at(1.1 * r, -0.8 * r), at(-1.1 * r, -0.8 * r));
        case Shape::Plus: {
            const double a = r * 1.1, b = r * 0.4;
            // The second arg() call fills the lowest markers still open, %10 to %12. The points
            // hold digits, signs and spaces, so none of them can be taken for a marker.
            return QStringLiteral("M%1 L%2 L%3 L%4 L%5 L%6 L%7 L%8 L%9 L%10 L%11 L%12 Z")
                    .arg(at(-b, -a), at(b, -a), at(b, -b), at(a, -b), at(a, b), at(b, b), at(b, a),
                         at(-b, a), at(-b, b))
                    .arg(at(-a, b), at(-a, -b), at(-b, -b));
        }
        case Shape::Star: {
            QString path;
            // Ten corners, 36 degrees apart, alternately far out and near the middle. The first
            // angle is -90 degrees, which points up because y grows downwards, so the star stands
            // on two tips.
            for (int k = 0; k < 10; ++k) {
                const double radius = (k % 2 == 0 ? 1.3 : 0.55) * r;
                const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
                path += (k == 0 ? QStringLiteral("M") : QStringLiteral(" L"))
                        + at(radius * std::cos(angle), radius * std::sin(angle));
            }
            return path + QStringLiteral(" Z");
        }
        }
        return QString();
    }

    // Points outside the chance range are filled and ringed; inside it they are hollow.
    void marker(const Style &style, double x, double y, bool outside, const QString &title)
    {
        constexpr double r = 5.5;
        // The group lets one title serve both the ring and the shape as their tooltip.
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("class"),
                             outside ? QStringLiteral("point outside") : QStringLiteral("point"));
        if (outside) {
            m_xml.writeEmptyElement(QStringLiteral("circle"));
            m_xml.writeAttribute(QStringLiteral("cx"), num(x));
            m_xml.writeAttribute(QStringLiteral("cy"), num(y));
            m_xml.writeAttribute(QStringLiteral("r"), num(r + 5));
            m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            m_xml.writeAttribute(QStringLiteral("stroke"), ink);
            m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1.5"));
        }
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), shapePath(style.shape, x, y, r));
        // White and not "none": the markers are drawn after the player's line, which would
        // otherwise show through the hollow ones.
        m_xml.writeAttribute(QStringLiteral("fill"),
                             outside ? style.colour : QStringLiteral("white"));
        m_xml.writeAttribute(QStringLiteral("stroke"), style.colour);
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
        // Keys and legend samples pass an empty title and get no tooltip.
        if (!title.isEmpty())
            m_xml.writeTextElement(QStringLiteral("title"), title);
        m_xml.writeEndElement();
    }

    // ---- headings and legend ----

    void headings()
    {
        text(left, 34, QStringLiteral("Clairdeck: hits against chance"), 22, "start", ink,
             QStringLiteral("bold"));
        qint64 cards = 0;
        // Counts the drawn sessions; the others hold no cards and would add nothing.
        for (const Drawn &d : std::as_const(m_drawn))
            cards += d.session->stats.cards;
        QString sub = QStringLiteral("%1 session%2, %3 cards, %4 player%5")
                              .arg(m_drawn.size())
                              .arg(m_drawn.size() == 1 ? QString() : QStringLiteral("s"))
                              .arg(cards)
                              .arg(m_data->players.size())
                              .arg(m_data->players.size() == 1 ? QString() : QStringLiteral("s"));
        // The difference explains to the reader why the picture has fewer sessions than the table,
        // and why numbers are missing on the axis.
        const qsizetype empty = m_data->sessions.size() - m_drawn.size();
        if (empty > 0)
            sub += QStringLiteral(" (%1 saved without any spread not shown)").arg(empty);
        text(left, 60, sub, 15, "start", softInk);
    }

    static constexpr double legendRow = 26;
    static constexpr double entryGap = 26;

    double nameWidth(const QString &name) const
    {
        // An estimate, as nothing here can measure the text: 7.6 units for each column at font
        // size 14. The limit of 28 must match the one legend() cuts the names with.
        return 7.6 * static_cast<double>(terminalColumns(shortName(name, 28)));
    }

    // Where each player's legend entry starts: in rows, as many as fit.
    QList<QPointF> legendPlaces(double top) const
    {
        // Works out places without drawing, so that write() can ask for the legend's height first.
        // It must give the same result both times, which it does as it depends on the players and
        // `top` alone.
        QList<QPointF> places;
        double x = left;
        double y = top;
        for (const Total &player : m_data->players) {
            const double w = 44 + nameWidth(displayName(player.label));
            // An entry at the start of a row stays there whatever its width, so no row is left
            // empty. Names of 10 columns make entries 120 wide that start 146 apart; the sixth
            // would end at 934, past 930, and opens a new row.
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
        // Two rows below the last row of players: one for the explanations and one to end the
        // legend. Without players both follow `top` directly.
        return (places.isEmpty() ? top : places.last().y()) + 2 * legendRow;
    }

    void legend(double top)
    {
        const QList<QPointF> places = legendPlaces(top);
        for (qsizetype p = 0; p < m_data->players.size(); ++p) {
            const QString name = displayName(m_data->players[p].label);
            const double x = places[p].x(), y = places[p].y();
            const Style style = styleOf(p);
            m_xml.writeStartElement(QStringLiteral("g"));
            m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("legend-player"));
            m_xml.writeTextElement(QStringLiteral("title"), name);
            polyline(
                    { num(x) + QLatin1Char(',') + num(y), num(x + 36) + QLatin1Char(',') + num(y) },
                    style);
            marker(style, x + 18, y, false, QString());
            text(x + 44, y + 5, shortName(name, 28), 14);
            m_xml.writeEndElement();
        }
        // One row back from the bottom is the line just under the last players, where the
        // explanations go.
        const double y = legendBottom(top) - legendRow;
        double x = left;
        rect(x, y - 8, 36, 16, bandColour);
        text(x + 44, y + 5, QStringLiteral("range chance gives 95 % of the time"), 14, "start",
             softInk);
        // Moves past the sample and its text, whose width is estimated at 7 units a character. The
        // factor here and the next one follow the length of their texts and must change with them.
        x += 44 + 7.0 * 36 + entryGap;
        line(x, y, x + 36, y, ink, 1.5, QStringLiteral("6 4"));
        text(x + 44, y + 5, QStringLiteral("chance, 20 %"), 14, "start", softInk);
        x += 44 + 7.0 * 12 + entryGap;
        // A grey circle that belongs to no player, drawn with the same marker() as real points so
        // that filling and ring look alike.
        marker(Style{ softInk, QString(), Shape::Circle }, x + 10, y, true, QString());
        text(x + 28, y + 5, QStringLiteral("outside that range (filled, ringed)"), 14, "start",
             softInk);
    }

    // ---- the two views ----

    void frame(const Scale &scale, const QString &clipId, const QString &title,
               const QString &explanation)
    {
        // Called first by each view, so that the bands, the chance line and the series cover the
        // grid.
        text(left, scale.top - 32, title, 18, "start", ink, QStringLiteral("bold"));
        text(left, scale.top - 12, explanation, 14, "start", softInk);
        // Repeated adding leaves tiny errors; without the slack the topmost line could be lost.
        // The comparison with the chance rate below needs its tolerance for the same reason.
        for (double rate = scale.low; rate <= scale.high + 1e-9; rate += scale.step) {
            const double y = scale.y(rate);
            line(left, y, right, y, QStringLiteral("#e4e4e4"), 1);
            const bool chance = std::abs(rate - chanceHitRate) < 1e-9;
            text(left - 10, y + 5, QStringLiteral("%1 %").arg(std::round(rate * 100)), 14, "end",
                 ink, chance ? QStringLiteral("bold") : QString());
        }
        m_xml.writeStartElement(QStringLiteral("clipPath"));
        m_xml.writeAttribute(QStringLiteral("id"), clipId);
        // The fill does not show, as a clip path uses the shape alone. Clipping is needed because
        // fitScale() looks at the rates and not at the chance range, which for few cards can reach
        // beyond the scale.
        rect(left, scale.top, right - left, scale.bottom - scale.top, QStringLiteral("white"));
        m_xml.writeEndElement();
    }

    void chanceLine(const Scale &scale)
    {
        // Drawn after the bands, which would otherwise hide the dashed line and the axes.
        const double y = scale.y(chanceHitRate);
        line(left, y, right, y, ink, 1.5, QStringLiteral("6 4"));
        line(left, scale.bottom, right, scale.bottom, ink, 1);
        line(left, scale.top, left, scale.bottom, ink, 1);
    }

    // Opens a group the caller must close. `clipId` must be the one given to frame(), and it
    // differs between the views because ids hold for the whole document.
    void startClipped(const QString &clipId)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(clipId));
    }

    static bool outsideChance(qint64 cards, qint64 hits)
    {
        const HitRange range = chanceRange(cards, chanceHitRate, 0.95);
        // Both ends belong to the range: a count equal to `lo` or `hi` is still inside.
        return hits < range.lo || hits > range.hi;
    }

    // Opens the group for a player's line and markers; the caller closes it. The attributes tell
    // which view and which player it belongs to.
    void startSeries(qsizetype player, const char *view)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("series"));
        m_xml.writeAttribute(QStringLiteral("data-view"), QLatin1String(view));
        m_xml.writeAttribute(QStringLiteral("data-player"),
                             displayName(m_data->players[player].label));
    }

    double slot() const
    {
        // The maximum avoids a division by zero when no session is drawn.
        return (right - left) / static_cast<double>(std::max<qsizetype>(1, m_drawn.size()));
    }
    double xOfSlot(qsizetype index) const
    {
        // The middle of the slot: with 10 sessions a slot is 84.6 wide and the first point lies at
        // 126.3.
        return left + (static_cast<double>(index) + 0.5) * slot();
    }

    // `m_drawn` keeps the order buildReport() sorted the sessions into, so a position in it is a
    // place on the axis. Bands, chance line, series and axis follow one another so that points end
    // up above the shading.
    void sessionView(double top)
    {
        QList<double> rates;
        for (const Drawn &d : std::as_const(m_drawn))
            rates << d.session->stats.hitRate;
        const Scale scale = fitScale(rates, top);
        const QString clipId = QStringLiteral("clairdeck-sessions-plot");
        frame(scale, clipId, QStringLiteral("Each session"),
              QStringLiteral("Hit rate of every session in date order; shaded: what chance gives "
                             "95 % of the time for a session of that many cards"));

        startClipped(clipId);
        for (qsizetype i = 0; i < m_drawn.size(); ++i) {
            const qint64 n = m_drawn[i].session->stats.cards;
            const HitRange range = chanceRange(n, chanceHitRate, 0.95);
            // The higher rate has the smaller y, so `high` is the rectangle's top edge and low -
            // high its height.
            const double high = scale.y(static_cast<double>(range.hi) / static_cast<double>(n));
            const double low = scale.y(static_cast<double>(range.lo) / static_cast<double>(n));
            const double overlap = i + 1 < m_drawn.size() ? 0.5 : 0.0; // no seam between slots
            rect(left + static_cast<double>(i) * slot(), high, slot() + overlap, low - high,
                 bandColour);
            // Belongs to the rectangle just written and must follow it directly, before another
            // element starts.
            m_xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
        }
        m_xml.writeEndElement();
        chanceLine(scale);

        for (qsizetype p = 0; p < m_data->players.size(); ++p) {
            QList<qsizetype> mine;
            // Keeps positions among all drawn sessions, so a player's line runs across the slots
            // of the others and stays true to the order of play.
            for (qsizetype i = 0; i < m_drawn.size(); ++i)
                if (m_playerIndex.value(m_drawn[i].session->session.player) == p)
                    mine << i;
            // A player whose sessions all lack cards is in the legend but has nothing to draw.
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
                // The session is judged by its own cards, against the same range its band shows.
                marker(style, xOfSlot(i), scale.y(rs.stats.hitRate),
                       outsideChance(rs.stats.cards, rs.stats.hits),
                       QStringLiteral("%1 %2, %3 %4: %5 of %6 hits (%7)")
                               .arg(m_drawn[i].number)
                               .arg(displayName(rs.session.player), printable(rs.session.date),
                                    printable(rs.session.time))
                               .arg(rs.stats.hits)
                               .arg(rs.stats.cards)
                               .arg(percentText(rs.stats.hitRate)));
            }
            m_xml.writeEndElement();
        }
        sessionAxis(scale);
    }

    void sessionAxis(const Scale &scale)
    {
        const qsizetype count = m_drawn.size();
        // 846 / 80 leaves room for 10 labels; with more sessions than that some go without one.
        const auto room = static_cast<qsizetype>((right - left) / 80.0); // a date is ~70 px
        const qsizetype ticks = std::min(count, room);
        for (qsizetype t = 0; t < ticks; ++t) {
            // Spreads the labels evenly, rounded to the nearest session, with the first and last
            // always among them. For 25 sessions and 10 labels the positions start 0, 3, 5 and end
            // at 24. A single label is handled apart, as it would divide by zero.
            const qsizetype i = ticks == 1 ? 0 : (t * (count - 1) + (ticks - 1) / 2) / (ticks - 1);
            const double x = xOfSlot(i);
            line(x, scale.bottom, x, scale.bottom + 5, ink, 1);
            text(x, scale.bottom + 22, QString::number(m_drawn[i].number), 14, "middle");
            // A date is wider than a slot at the right end; it stays inside the picture.
            text(std::min(x, width - 38), scale.bottom + 40,
                 m_drawn[i].session->time.when.date().toString(Qt::ISODate), 13, "middle", softInk);
        }
        text((left + right) / 2, scale.bottom + 66,
             QStringLiteral("Session (number in the table, and date)"), 15, "middle");
    }

    // A player's totals up to and including the session in `drawn`. That pointer leads into
    // `m_drawn`, which must not grow while the points are in use.
    struct CumulativePoint
    {
        qint64 cards = 0;
        qint64 hits = 0;
        const Drawn *drawn = nullptr;
    };

    void cumulativeView(double top)
    {
        QList<QList<CumulativePoint>> byPlayer(m_data->players.size());
        qint64 mostCards = 0;
        QList<double> rates;
        for (const Drawn &d : std::as_const(m_drawn)) {
            auto &points = byPlayer[m_playerIndex.value(d.session->session.player)];
            // Each point starts as a copy of the player's last one. Sessions with 20 hits in 100
            // cards and then 30 in 100 give the points 20 of 100 and 50 of 200, a rate of 25 %.
            // This relies on `m_drawn` being in order of time.
            CumulativePoint next = points.isEmpty() ? CumulativePoint{} : points.last();
            next.cards += d.session->stats.cards;
            next.hits += d.session->stats.hits;
            next.drawn = &d;
            points << next;
            mostCards = std::max(mostCards, next.cards);
            rates << static_cast<double>(next.hits) / static_cast<double>(next.cards);
        }
        const Scale scale = fitScale(rates, top);
        // Compares whole records, the last point of each player. A single player gives the same
        // number for both and so a linear scale, however short the first session was.
        qint64 fewestCards = mostCards;
        for (const auto &points : std::as_const(byPlayer))
            if (!points.isEmpty())
                fewestCards = std::min(fewestCards, points.last().cards);
        const CardScale cardScale(mostCards, fewestCards);
        const auto xOf = [&](qint64 cards) { return cardScale.x(cards); };
        const QString clipId = QStringLiteral("clairdeck-cumulative-plot");
        frame(scale, clipId, QStringLiteral("All cards so far"),
              QStringLiteral("Each player's hit rate over all cards up to each session; the "
                             "shaded range narrows as the cards add up"));

        startClipped(clipId);
        funnel(scale, cardScale);
        m_xml.writeEndElement();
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
                // Judged by the totals so far, so a point can be ringed here though its session is
                // not in the upper plot, and the other way round.
                marker(style, xOf(c.cards), scale.y(rate), outsideChance(c.cards, c.hits),
                       QStringLiteral("%1 up to session %2: %3 of %4 cards (%5)")
                               .arg(displayName(m_data->players[p].label))
                               .arg(c.drawn->number)
                               .arg(c.hits)
                               .arg(c.cards)
                               .arg(percentText(rate)));
            }
            m_xml.writeEndElement();
        }
        cardsAxis(scale, cardScale);
    }

    // The 95 % chance range of the hit rate after n cards, for n up to the longest record.
    void funnel(const Scale &scale, const CardScale &cards)
    {
        // The upper edge is collected from left to right and the lower one, by prepending, from
        // right to left. Joined, they run once round the band; in the same direction the outline
        // would cross itself.
        QStringList upper, lower;
        for (const qint64 n : cards.samples()) {
            const HitRange range = chanceRange(n, chanceHitRate, 0.95);
            const double x = cards.x(n);
            upper << num(x) + QLatin1Char(',')
                            + num(scale.y(static_cast<double>(range.hi) / static_cast<double>(n)));
            lower.prepend(num(x) + QLatin1Char(',')
                          + num(scale.y(static_cast<double>(range.lo) / static_cast<double>(n))));
        }
        m_xml.writeEmptyElement(QStringLiteral("polygon"));
        m_xml.writeAttribute(QStringLiteral("points"), (upper + lower).join(QLatin1Char(' ')));
        m_xml.writeAttribute(QStringLiteral("fill"), bandColour);
    }

    void cardsAxis(const Scale &scale, const CardScale &cards)
    {
        for (const qint64 tick : cards.ticks()) {
            const double x = cards.x(tick);
            line(x, scale.bottom, x, scale.bottom + 5, ink, 1);
            // %L1 writes the number with the locale's digit grouping, for reading; coordinates go
            // through num() and have none.
            text(x, scale.bottom + 22, QStringLiteral("%L1").arg(tick), 14, "middle");
        }
        text((left + right) / 2, scale.bottom + 48,
             cards.logarithmic ? QStringLiteral("Cards so far (logarithmic scale)")
                               : QStringLiteral("Cards so far"),
             15, "middle");
    }

    QXmlStreamWriter m_xml;
    bool m_standalone;
    // Null until write() sets it; key() does without it.
    const ReportData *m_data = nullptr;
    QList<Drawn> m_drawn;
    // From a player's label to the position in the report's players, which is also the argument of
    // styleOf().
    QHash<QString, qsizetype> m_playerIndex;
};

} // namespace

// With the XML declaration, for a file that stands on its own.
QByteArray svgChart(const ReportData &data)
{
    QByteArray svg;
    Chart(&svg, true).write(data);
    return svg;
}

// The index must be the player's position in the report for the key to match the chart; it is
// turned into a style without looking the player up.
QByteArray svgPlayerKey(qsizetype player)
{
    QByteArray svg;
    Chart(&svg, false).key(player);
    return svg;
}

// The same picture without the XML declaration, which is allowed only at the very start of a
// document, so this can be placed inside a page.
QByteArray svgChartElement(const ReportData &data)
{
    QByteArray svg;
    Chart(&svg, false).write(data);
    return svg;
}

} // namespace report
