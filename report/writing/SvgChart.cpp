// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/SvgChart.h"

#include "report/writing/ChartCanvas.h"
#include "report/writing/ChartContent.h"
#include "report/writing/ChartCumulativeView.h"
#include "report/writing/ChartLegend.h"
#include "report/writing/ChartSessionView.h"
#include "report/writing/PlayerStyle.h"

#include <cmath>

namespace report {
namespace {

using namespace chart;

// The title and the legend above the two views, each player's series in both.
void drawChart(Markup &svg, ChartTarget target, const ReportData &data)
{
    const ChartContent content(data, target);
    ChartCanvas canvas(svg);
    ChartLegend legend(svg, content);
    // The layout is worked out before anything is written, because the height goes into the
    // opening svg tag. The 86 must match the value passed to legend.legend below, or the views
    // would no longer sit right under the legend.
    const double sessionsTop = legend.legendBottom(86) + 56;
    const double cumulativeTop = sessionsTop + plotHeight + 130;
    const double height = std::ceil(cumulativeTop + plotHeight + 80);

    svg.start("svg", Layout::Tree);
    // The page's style sheet scales the chart through this class; a file of its own has no such
    // sheet and keeps its width and height.
    if (target == ChartTarget::Page)
        svg.attribute("class", QStringLiteral("chart"));
    svg.attribute("xmlns", QStringLiteral("http://www.w3.org/2000/svg"));
    svg.attribute("width", QString::number(width));
    svg.attribute("height", QString::number(height));
    svg.attribute("viewBox", QStringLiteral("0 0 %1 %2").arg(width).arg(height));
    svg.attribute("role", QStringLiteral("img"));
    svg.attribute("aria-label",
                  QStringLiteral("Hit rate of each session and of all cards so far, "
                                 "per player, against chance"));
    // Set on the element itself, so the chart has its fonts without a style sheet too.
    svg.attribute("style",
                  QStringLiteral("font-family: 'Liberation Sans', Arial, Helvetica, "
                                 "sans-serif"));
    // Drawn first, as later SVG elements cover earlier ones.
    canvas.rect(0, 0, width, height, QStringLiteral("white"));
    legend.headings();
    legend.legend(86);
    // The image keeps its full height even with nothing to draw; the message stands in the middle
    // of the upper view.
    if (content.drawn.isEmpty()) {
        canvas.text(width / 2, sessionsTop + plotHeight / 2,
                    QStringLiteral("No session with revealed spreads"), 18, "middle");
    } else {
        ChartSessionView(svg, content).write(sessionsTop);
        ChartCumulativeView(svg, content).write(cumulativeTop);
    }
    svg.end();
}

// A player's line and marker, small, to tie a text to the chart.
void drawKey(Markup &svg, qsizetype player)
{
    ChartCanvas canvas(svg);
    svg.start("svg", Layout::Tree);
    svg.attribute("xmlns", QStringLiteral("http://www.w3.org/2000/svg"));
    svg.attribute("class", QStringLiteral("key"));
    svg.attribute("width", QStringLiteral("40"));
    svg.attribute("height", QStringLiteral("20"));
    svg.attribute("viewBox", QStringLiteral("0 0 40 20"));
    // The key stands beside a text that already names the player, so screen readers skip it.
    svg.attribute("aria-hidden", QStringLiteral("true"));
    const Style style = styleOf(player);
    // The line runs through the middle of the 40 by 20 box, and the marker sits at its centre,
    // over the line.
    canvas.polyline({ QStringLiteral("2,10"), QStringLiteral("38,10") }, style);
    canvas.marker(style, 20, 10, false, QString());
    svg.end();
}

} // namespace

QByteArray svgChart(const ReportData &data)
{
    Markup svg;
    // The XML declaration must be the very first thing in the file, and its encoding must match
    // the toUtf8 below.
    svg.trusted(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    drawChart(svg, ChartTarget::File, data);
    return svg.endLine().toUtf8();
}

void writeChart(Markup &page, const ReportData &data)
{
    drawChart(page, ChartTarget::Page, data);
}

// Uses a markup of its own and leaves out the XML declaration, which is not allowed inside a page.
QByteArray svgChartElement(const ReportData &data)
{
    Markup svg;
    writeChart(svg, data);
    return svg.toUtf8();
}

void writePlayerKey(Markup &page, qsizetype player)
{
    drawKey(page, player);
}

} // namespace report
