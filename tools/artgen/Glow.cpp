// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QList>

#include <algorithm>

namespace art {

namespace {

// One box pass along rows (horizontal) or columns, outside the image counts as empty.
void boxPass(QImage &img, int radius, bool horizontal)
{
    const int w = img.width();
    const int h = img.height();
    const int length = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const int span = 2 * radius + 1;
    // Results for one line wait here, four channels per pixel, because later windows still need
    // the unblurred neighbours.
    QList<int> sums(4 * length);
    for (int line = 0; line < lines; ++line) {
        // Lets the same loops walk a row or a column: i runs along the line, whichever way it
        // lies.
        auto pixel = [&](int i) -> QRgb & {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb *>(img.scanLine(y))[x];
        };
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = 0; i < length; ++i) {
            int acc[4] = { 0, 0, 0, 0 };
            // The window is cut off at the ends but still divided by the full span, so light fades
            // out there. With radius 1, an opaque first pixel beside an empty one becomes (255 +
            // 1) / 3 = 85.
            for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                const QRgb c = pixel(k);
                acc[0] += qAlpha(c);
                acc[1] += qRed(c);
                acc[2] += qGreen(c);
                acc[3] += qBlue(c);
            }
            for (int ch = 0; ch < 4; ++ch)
                sums[4 * i + ch] = (acc[ch] + span / 2) / span;
        }
        // All four channels were averaged alike, so no colour exceeds its alpha and the pixels
        // stay validly premultiplied.
        for (int i = 0; i < length; ++i)
            pixel(i) = qRgba(sums[4 * i + 1], sums[4 * i + 2], sums[4 * i + 3], sums[4 * i]);
    }
}

qreal smoothstep(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

void blurLayer(QImage &layer, int radius)
{
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes each way come close to a Gaussian blur and spread a pixel by up to three
    // times the radius.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(layer, radius, true);
        boxPass(layer, radius, false);
    }
}

void fadeEdges(QImage &image, qreal margin)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Distance from the pixel's centre to the nearest border. With a margin of 5, an edge
            // pixel has d = 0.5, t = 0.1 and factor 0.028, so 255 drops to 7; from the margin
            // inwards the factor is 1.
            const qreal d = std::min(
                    { x + 0.5, y + 0.5, image.width() - x - 0.5, image.height() - y - 0.5 });
            const qreal f = smoothstep(d / margin);
            const QRgb c = line[x];
            line[x] = qRgba(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f), qAlpha(c));
        }
    }
}

} // namespace art
