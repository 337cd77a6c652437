// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QPainter>

#include <cmath>

namespace art {

// Supplies the canvas and the geometry for black symbols. The canvas is white with a scaled,
// antialiased painter set to fill in black without outlines; the callback draws on it, and the
// result is mapped to the shared palette. The other functions return paths, points or a pen in
// logical units, and callbacks that want strokes set the pen themselves.
QImage blackOnWhite(QSize logical, int scale, const std::function<void(QPainter &)> &draw)
{
    QImage img(logical * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    draw(p);
    p.end();
    return toSharedPalette(img);
}

QPainterPath frame(const QRectF &outer, qreal stroke, bool round)
{
    QPainterPath path;
    // The inner shape lies within both outlines, so odd-even filling leaves it open.
    path.setFillRule(Qt::OddEvenFill);
    const QRectF inner = outer.adjusted(stroke, stroke, -stroke, -stroke);
    if (round) {
        path.addEllipse(outer);
        path.addEllipse(inner);
    } else {
        path.addRect(outer);
        path.addRect(inner);
    }
    return path;
}

QPen blackPen(qreal width, qreal miterLimit)
{
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(miterLimit);
    return pen;
}

QPolygonF zigzag(qreal x, qreal top, qreal bottom, qreal amplitude, qreal step)
{
    QPolygonF line;
    int i = 0;
    // The first point lies one step above top and to the left of x; with top 20 and step 19.5 it
    // is at 0.5. The step must be positive or the loop does not end.
    for (qreal y = top - step; y <= bottom + step; y += step, ++i)
        line << QPointF(x + ((i % 2) ? amplitude : -amplitude), y);
    return line;
}

QPolygonF pentagram(QPointF centre, qreal radius)
{
    QPolygonF points;
    for (int k = 0; k < 5; ++k) {
        // With y growing downwards, -90 degrees points up. Steps of 144 degrees, two fifths of a
        // turn, pass over one tip each time.
        const qreal angle = (-90.0 + 144.0 * k) * M_PI / 180.0;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

} // namespace art
