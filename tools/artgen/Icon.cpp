// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QPainter>

namespace art {

// A square, a cross and a circle in thin black lines on a transparent ground.
Picture iconPicture(int scale)
{
    QImage img(QSize(32, 32) * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Lines on pixel centres so the 1-pixel strokes stay sharp.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, 12, 12));
    p.drawLine(QPointF(24.5, 2), QPointF(24.5, 15));
    p.drawLine(QPointF(18, 8.5), QPointF(31, 8.5));
    p.drawEllipse(QPointF(16, 22.5), 8.0, 8.0);
    p.end();
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return { "icon", img };
}

} // namespace art
