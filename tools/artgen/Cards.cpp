// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QPainter>

#include <cmath>

namespace art {

namespace {

const QSize cardSize(112, 157);
constexpr quint32 marbleSeed = 1958;

QImage face(int scale, const std::function<void(QPainter &)> &draw)
{
    return blackOnWhite(cardSize, scale, draw);
}

void square(QPainter &p)
{
    // 72 x 67, centred across, standing a little above the middle.
    p.drawPath(frame(QRectF(20, 40, 72, 67), 10, false));
}

void circle(QPainter &p)
{
    p.drawPath(frame(QRectF(56 - 40.5, 78.5 - 40.5, 81, 81), 10, true));
}

void cross(QPainter &p)
{
    // 65 is odd and the card 112 wide: the plus stands half a pixel left of the middle so
    // that every edge falls on a pixel boundary.
    p.drawRect(QRectF(50, 46, 11, 65));
    p.drawRect(QRectF(23, 73, 65, 11));
}

void waves(QPainter &p)
{
    p.setClipRect(QRectF(0, 20, 112, 117));
    p.setPen(blackPen(8));
    p.setBrush(Qt::NoBrush);
    for (qreal x : { 30.0, 56.0, 82.0 })
        p.drawPolyline(zigzag(x, 20, 137, 9, 19.5));
}

void star(QPainter &p)
{
    p.setPen(blackPen(8));
    p.setBrush(Qt::NoBrush);
    // The tips reach further up than down, so the centre sits a little below the card's middle.
    p.drawPolygon(pentagram(QPointF(56, 83), 37));
}

// Dark green-grey marble: soft clouds with a few pale veins, the same texture at every scale.
QImage back(int scale)
{
    QImage img(cardSize * scale, QImage::Format_RGB32);
    const QColor dark(20, 31, 27), mid(62, 82, 72), vein(152, 172, 160);
    for (int py = 0; py < img.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(py));
        for (int px = 0; px < img.width(); ++px) {
            const qreal x = (px + 0.5) / scale;
            const qreal y = (py + 0.5) / scale;
            const qreal twist = fractalNoise(x / 48, y / 48, marbleSeed, 4);
            const qreal band = std::sin((x * 0.8 + y * 0.5) / 9.0 + 7.0 * twist);
            const qreal veinness = std::pow(1.0 - std::abs(band), 7.0) * 0.7;
            const qreal cloud = fractalNoise(x / 20, y / 20, marbleSeed + 7, 4);
            const qreal grain = fractalNoise(x / 2.5, y / 2.5, marbleSeed + 13, 2) - 0.5;
            auto mix = [&](int a, int b, int c) {
                const qreal base = a + (b - a) * cloud * 1.2 + grain * 10;
                return qBound(0, int(std::lround(base + (c - base) * veinness)), 255);
            };
            line[px] = qRgb(mix(dark.red(), mid.red(), vein.red()),
                            mix(dark.green(), mid.green(), vein.green()),
                            mix(dark.blue(), mid.blue(), vein.blue()));
        }
    }
    return toSharedPalette(img);
}

} // namespace

QList<Picture> cardPictures(int scale)
{
    return {
        { "card_square", face(scale, square) }, { "card_circle", face(scale, circle) },
        { "card_cross", face(scale, cross) },   { "card_waves", face(scale, waves) },
        { "card_star", face(scale, star) },     { "card_back", back(scale) },
    };
}

} // namespace art
