// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartCanvas.h"

namespace report::chart {

// Writes the chart's basic shapes as SVG elements into a Markup that it shares with its owner.
// Each method names an element and then gives its attributes, so the order of calls is the order
// in the picture, where later shapes cover earlier ones. Coordinates go through num, which rounds
// them to one decimal.
QString num(double value)
{
    // QString::number ignores the locale, so the decimal sign is the point that SVG requires.
    return QString::number(value, 'f', 1);
}

QString percentText(double rate)
{
    // Takes a fraction: 0.1234 gives "12.3 %".
    return QStringLiteral("%1 %").arg(100.0 * rate, 0, 'f', 1);
}

// Keeps a reference only, so the Markup must outlive the canvas.
ChartCanvas::ChartCanvas(Markup &svg) : m_svg(svg) { }

void ChartCanvas::rect(double x, double y, double w, double h, const QString &fill)
{
    m_svg.empty("rect");
    m_svg.attribute("x", num(x));
    m_svg.attribute("y", num(y));
    m_svg.attribute("width", num(w));
    m_svg.attribute("height", num(h));
    m_svg.attribute("fill", fill);
}

void ChartCanvas::line(double x1, double y1, double x2, double y2, const QString &stroke,
                       double strokeWidth, const QString &dash)
{
    m_svg.empty("line");
    m_svg.attribute("x1", num(x1));
    m_svg.attribute("y1", num(y1));
    m_svg.attribute("x2", num(x2));
    m_svg.attribute("y2", num(y2));
    m_svg.attribute("stroke", stroke);
    m_svg.attribute("stroke-width", num(strokeWidth));
    // Without the attribute the line is solid.
    if (!dash.isEmpty())
        m_svg.attribute("stroke-dasharray", dash);
}

void ChartCanvas::text(double x, double y, const QString &content, int size, const char *anchor,
                       const QString &fill, const QString &weight, const QString &className)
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
    // The content follows the last attribute, as it stands after the start tag.
    m_svg.text(content);
    m_svg.end();
}

void ChartCanvas::polyline(const QStringList &points, const Style &style)
{
    m_svg.empty("polyline");
    m_svg.attribute("points", points.join(QLatin1Char(' ')));
    // SVG fills a polyline with black unless told otherwise.
    m_svg.attribute("fill", QStringLiteral("none"));
    m_svg.attribute("stroke", style.colour);
    m_svg.attribute("stroke-width", QStringLiteral("2"));
    m_svg.attribute("stroke-linejoin", QStringLiteral("round"));
    if (!style.dash.isEmpty())
        m_svg.attribute("stroke-dasharray", style.dash);
}

// Points outside the chance range are filled and ringed; inside it they are hollow.
void ChartCanvas::marker(const Style &style, double x, double y, bool outside, const QString &title)
{
    constexpr double r = 5.5;
    // The group holds ring, outline and title together, so the tooltip serves the whole marker.
    m_svg.start("g");
    m_svg.attribute("class", outside ? QStringLiteral("point outside") : QStringLiteral("point"));
    if (outside) {
        m_svg.empty("circle");
        m_svg.attribute("cx", num(x));
        m_svg.attribute("cy", num(y));
        // A radius of 10.5 around an outline drawn with 5.5 leaves a gap between the two.
        m_svg.attribute("r", num(r + 5));
        m_svg.attribute("fill", QStringLiteral("none"));
        m_svg.attribute("stroke", ink);
        m_svg.attribute("stroke-width", QStringLiteral("1.5"));
    }
    m_svg.empty("path");
    m_svg.attribute("d", markerOutline(style.shape, x, y, r));
    // White rather than no fill, so that a line drawn earlier does not show through a hollow
    // marker.
    m_svg.attribute("fill", outside ? style.colour : QStringLiteral("white"));
    m_svg.attribute("stroke", style.colour);
    m_svg.attribute("stroke-width", QStringLiteral("2"));
    if (!title.isEmpty())
        m_svg.element("title", Layout::Inline, title);
    m_svg.end();
}

} // namespace report::chart
