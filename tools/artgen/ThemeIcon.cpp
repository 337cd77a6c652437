// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Art.h"

#include <QLineF>
#include <QPainter>

#include <cmath>
#include <iterator>

namespace art {
namespace {

// The icon theme's sizes. Lines grow with the icon only up to a few pixels, so that the
// large icons keep the thin look of the 32 px one. A light halo under each line keeps the
// black lines visible on dark panels and disappears on light ones.
struct ThemeSize
{
    int pixels;
    qreal line;
    qreal halo; // on each side of a line
};

const ThemeSize themeSizes[] = {
    { 16, 1, 1 }, { 24, 1, 1 },  { 32, 1, 1 },  { 48, 1, 1.5 },
    { 64, 2, 2 }, { 128, 2, 2 }, { 256, 4, 3 },
};

constexpr qreal haloOpacity = 0.85;
constexpr int svgSize = 256;

// The geometry of the 32 px icon, in its pixels: the square's outline runs through columns
// and rows 2 and 14, the cross's arms through column 24 and row 8, the circle's centre is at
// (16, 22.5) with radius 8.
struct IconLines
{
    QRectF square;
    QLineF crossUpright;
    QLineF crossBar;
    QPointF circleCentre;
    qreal circleRadius;
};

// Places the lines for an icon of the given size. With snap, each line of the given width is
// moved to whole pixels, so that it stays sharp at every size.
IconLines iconLines(int pixels, qreal line, bool snap)
{
    const qreal s = pixels / 32.0;
    const auto centre = [&](qreal column) {
        const qreal c = (column + 0.5) * s;
        return snap ? std::round(c - line / 2) + line / 2 : c;
    };
    const auto edge = [&](qreal at) { return snap ? std::round(at * s) : at * s; };
    IconLines l;
    const qreal left = centre(2), right = centre(14);
    l.square = QRectF(QPointF(left, left), QPointF(right, right));
    l.crossUpright = QLineF(centre(24), edge(2), centre(24), edge(15));
    l.crossBar = QLineF(edge(18), centre(8), edge(31), centre(8));
    l.circleCentre = QPointF(16 * s, centre(22));
    l.circleRadius = 8 * s;
    return l;
}

void drawLines(QPainter &p, const IconLines &l)
{
    p.drawRect(l.square);
    p.drawLine(l.crossUpright);
    p.drawLine(l.crossBar);
    p.drawEllipse(l.circleCentre, l.circleRadius, l.circleRadius);
}

QImage transparentImage(int pixels)
{
    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage themeIconImage(const ThemeSize &size)
{
    const IconLines lines = iconLines(size.pixels, size.line, true);
    // The halo is drawn opaque on a layer of its own and laid down at once, so that it is
    // equally light where the halos of two lines overlap.
    QImage halo = transparentImage(size.pixels);
    {
        QPainter p(&halo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, size.line + 2 * size.halo, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        drawLines(p, lines);
    }
    QImage img = transparentImage(size.pixels);
    QPainter p(&img);
    p.setOpacity(haloOpacity);
    p.drawImage(0, 0, halo);
    p.setOpacity(1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, size.line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    drawLines(p, lines);
    p.end();
    img = img.convertToFormat(QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString svgLines(const IconLines &l)
{
    const QRectF &r = l.square;
    return QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n"
                          "    <path d=\"M%5 %6V%7M%8 %9H%10\"/>\n"
                          "    <circle cx=\"%11\" cy=\"%12\" r=\"%13\"/>\n")
            .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()),
                 number(l.crossUpright.x1()), number(l.crossUpright.y1()),
                 number(l.crossUpright.y2()), number(l.crossBar.x1()), number(l.crossBar.y1()),
                 number(l.crossBar.x2()))
            .arg(number(l.circleCentre.x()), number(l.circleCentre.y()), number(l.circleRadius));
}

} // namespace

QList<Picture> themeIconPictures()
{
    QList<Picture> all;
    for (const ThemeSize &size : themeSizes)
        all.append({ QStringLiteral("hicolor/%1x%1/apps/clairdeck").arg(size.pixels),
                     themeIconImage(size) });
    return all;
}

QByteArray themeIconSvg()
{
    const ThemeSize &large = themeSizes[std::size(themeSizes) - 1];
    Q_ASSERT(large.pixels == svgSize);
    const QString lines = svgLines(iconLines(svgSize, large.line, false));
    const QString svg =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                           "viewBox=\"0 0 %1 %1\">\n"
                           "  <g fill=\"none\" stroke=\"#fff\" stroke-width=\"%2\" "
                           "stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"%3\">\n"
                           "%5"
                           "  </g>\n"
                           "  <g fill=\"none\" stroke=\"#000\" stroke-width=\"%4\">\n"
                           "%5"
                           "  </g>\n"
                           "</svg>\n")
                    .arg(svgSize)
                    .arg(number(large.line + 2 * large.halo), number(haloOpacity),
                         number(large.line), lines);
    return svg.toUtf8();
}

} // namespace art
