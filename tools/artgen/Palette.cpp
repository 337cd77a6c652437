// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QHash>

#include <cmath>

namespace art {

namespace {

QList<QRgb> buildPalette()
{
    QList<QRgb> colours;
    // 64 neutral greys: antialiased black-on-white symbols.
    for (int i = 0; i < 64; ++i) {
        const int v = (i * 255 + 31) / 63;
        colours.append(qRgb(v, v, v));
    }
    // 128 green-greys for the marble of the card back: 32 steps of lightness, 4 tints each.
    for (int l = 0; l < 32; ++l) {
        const double t = std::pow(l / 31.0, 1.35);
        for (int tint = 0; tint < 4; ++tint) {
            const double shift = tint - 1.5;
            const int r = int(std::lround(14 + 150 * t - 4 * shift));
            const int g = int(std::lround(22 + 160 * t + 5 * shift));
            const int b = int(std::lround(19 + 150 * t + 1 * shift));
            colours.append(qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255)));
        }
    }
    // 64 general colours so the palette can take a stray tone without a large error.
    static constexpr int levels[] = { 32, 96, 160, 224 };
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                colours.append(qRgb(r, g, b));
    return colours;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

uchar nearestIndex(const QList<QRgb> &colours, QRgb c)
{
    int best = 0;
    int bestDistance = distance(colours[0], c);
    for (int i = 1; i < colours.size(); ++i) {
        const int d = distance(colours[i], c);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return uchar(best);
}

} // namespace

const QList<QRgb> &sharedPalette()
{
    static const QList<QRgb> colours = buildPalette();
    return colours;
}

// Our own nearest-colour mapping (no dithering) so the result never depends on Qt's converter.
QImage toSharedPalette(const QImage &rgb)
{
    const QImage source = rgb.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> &colours = sharedPalette();
    QImage out(source.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    QHash<QRgb, uchar> known;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = in[x] | 0xff000000u;
            auto it = known.constFind(c);
            if (it == known.constEnd())
                it = known.insert(c, nearestIndex(colours, c));
            line[x] = *it;
        }
    }
    return out;
}

} // namespace art
