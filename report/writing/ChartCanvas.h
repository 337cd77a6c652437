// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/Markup.h"
#include "report/writing/PlayerStyle.h"

#include <QString>
#include <QStringList>

namespace report::chart {

// The picture's width, the plots' left and right edges and each plot's height.
inline constexpr double width = 960;
inline constexpr double left = 84, right = 930;
inline constexpr double plotHeight = 280;
inline const QString ink = QStringLiteral("#222222");
inline const QString softInk = QStringLiteral("#555555");
inline const QString bandColour = QStringLiteral("#dde3ea");

QString num(double value);
QString percentText(double rate);

// The shapes the chart is drawn with, written into its SVG.
class ChartCanvas
{
public:
    explicit ChartCanvas(Markup &svg);

    void rect(double x, double y, double w, double h, const QString &fill);
    void line(double x1, double y1, double x2, double y2, const QString &stroke, double strokeWidth,
              const QString &dash = QString());
    void text(double x, double y, const QString &content, int size, const char *anchor = "start",
              const QString &fill = ink, const QString &weight = QString(),
              const QString &className = QString());
    void polyline(const QStringList &points, const Style &style);
    void marker(const Style &style, double x, double y, bool outside, const QString &title);

protected:
    Markup &m_svg;
};

} // namespace report::chart
