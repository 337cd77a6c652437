// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace art {

namespace {

// Draws a brushed-metal plate with a line of script lettering and a dark border. Everything is
// painted back to front in logical units through one scaled painter, so the same numbers serve
// every scale. The lettering uses the font family that loadScriptFont stores, so that call has to
// come first.
const QSize logoSize(208, 57);
const QString publisher = QStringLiteral("Havblik Softworks");

void silver(QPainter &p)
{
    const QRectF area(QPointF(), logoSize);
    QLinearGradient sheen(area.topLeft(), area.bottomLeft());
    sheen.setColorAt(0.0, QColor(238, 239, 242));
    sheen.setColorAt(0.45, QColor(206, 208, 214));
    sheen.setColorAt(0.55, QColor(192, 194, 201));
    sheen.setColorAt(1.0, QColor(228, 229, 233));
    p.fillRect(area, sheen);
    // Faint brushed streaks, one per logical row.
    for (int y = 0; y < logoSize.height(); ++y) {
        // The x coordinate is fixed, so each row gets one value, the same at every scale. It lies
        // within half a unit of 0, which keeps the streak's alpha at 18 of 255 or less.
        const qreal n = fractalNoise(0.5, y * 0.9, 4242, 3) - 0.5;
        const int strength = int(std::abs(n) * 36);
        p.fillRect(QRectF(0, y, logoSize.width(), 1),
                   n > 0 ? QColor(255, 255, 255, strength) : QColor(0, 0, 0, strength));
    }
}

} // namespace

Picture logoPicture(int scale)
{
    QImage img(logoSize * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    silver(p);

    const QPainterPath name =
            fittedPath(scriptPath(publisher), QSizeF(184, 36), QPointF(104, 28.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // The pale copy goes down first, slightly right and below, so only a thin highlight shows
    // beside the red letters.
    p.drawPath(name.translated(0.6, 0.8));
    p.setBrush(QColor(122, 14, 22));
    p.drawPath(name);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(62, 20, 72), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 2-unit pen is centred one unit inside the edge and so covers exactly the outer two
    // units.
    p.drawRect(QRectF(1, 1, logoSize.width() - 2, logoSize.height() - 2));
    p.end();

    img = img.convertToFormat(QImage::Format_RGB888);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return { "logo", img };
}

} // namespace art
