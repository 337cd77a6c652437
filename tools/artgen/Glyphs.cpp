// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QPainter>

namespace art {

namespace {

// The guess buttons show white as transparent, so pale antialiasing fringes would stand out
// as a light halo on the button face: they become white.
QImage withoutPaleFringe(QImage img)
{
    const QList<QRgb> &colours = sharedPalette();
    const auto white = uchar(colours.indexOf(qRgb(255, 255, 255)));
    for (int y = 0; y < img.height(); ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (qGray(colours[line[x]]) >= 224)
                line[x] = white;
    }
    return img;
}

QImage glyph(QSize size, int scale, const std::function<void(QPainter &)> &draw)
{
    return withoutPaleFringe(blackOnWhite(size, scale, draw));
}

void square(QPainter &p)
{
    p.drawPath(frame(QRectF(1, 1, 23, 21), 3, false));
}

void circle(QPainter &p)
{
    p.drawPath(frame(QRectF(1, 1, 20, 20), 3, true));
}

void cross(QPainter &p)
{
    p.drawRect(QRectF(7, 1, 5, 17));
    p.drawRect(QRectF(1, 7, 17, 5));
}

void waves(QPainter &p)
{
    p.setClipRect(QRectF(0, 1, 21, 27));
    p.setPen(blackPen(2));
    p.setBrush(Qt::NoBrush);
    for (qreal x : { 4.5, 10.5, 16.5 })
        p.drawPolyline(zigzag(x, 1, 28, 2.2, 4.5));
}

void star(QPainter &p)
{
    // Blunt tips: at this size sharp ones would poke out of the picture.
    p.setPen(blackPen(1.4, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(pentagram(QPointF(10.5, 10.6), 9.3));
}

} // namespace

QList<Picture> glyphPictures(int scale)
{
    return {
        { "glyph_square", glyph(QSize(25, 23), scale, square) },
        { "glyph_circle", glyph(QSize(22, 22), scale, circle) },
        { "glyph_cross", glyph(QSize(19, 19), scale, cross) },
        { "glyph_waves", glyph(QSize(21, 29), scale, waves) },
        { "glyph_star", glyph(QSize(21, 20), scale, star) },
    };
}

} // namespace art
