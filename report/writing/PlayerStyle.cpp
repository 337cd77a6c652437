// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PlayerStyle.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace report {
namespace {

// Okabe and Ito's colours, which stay apart in every common kind of colour blindness (their
// yellow is left out: it vanishes on white). Shape and line style tell players apart as well,
// for print in black and white.
const QStringList colours{ "#0072B2", "#D55E00", "#009E73", "#CC79A7",
                           "#E69F00", "#56B4E9", "#000000" };
// Matched to players by index, like the colours, but shifted by one for each full round of seven.
const QStringList dashes{ "", "9 4", "2 3", "10 3 2 3", "16 5", "6 2 1 2 1 2", "1 6" };
// Must equal the length of both lists and the number of Shape values: a larger count would index
// past the lists and cast to a shape that doesn't exist.
constexpr int styleCount = 7;

} // namespace

// Each full round of seven moves the dash on by one and the shape by two, so a repeated colour
// comes with another dash and shape. Player 0 gets colour 0, dash 0, shape 0; player 7 gets colour
// 0, dash 1, shape 2. The combinations repeat only from player 49 on. The index must not be
// negative.
Style styleOf(qsizetype player)
{
    const auto i = static_cast<int>(player);
    return Style{ colours[i % styleCount], dashes[(i + i / styleCount) % styleCount],
                  static_cast<Shape>((i + 2 * (i / styleCount)) % styleCount) };
}

QString markerOutline(Shape shape, double x, double y, double r)
{
    // Gives a point relative to the centre as "x y" with one decimal. In SVG y grows downwards, so
    // a negative dy lies above the centre.
    const auto at = [&](double dx, double dy) {
        return QString::number(x + dx, 'f', 1) + QLatin1Char(' ') + QString::number(y + dy, 'f', 1);
    };
    switch (shape) {
    case Shape::Circle:
        // Two half circles, because an SVG arc that ends where it starts draws nothing.
        return QStringLiteral("M%1 A%2 %2 0 1 0 %3 A%2 %2 0 1 0 %1 Z")
                .arg(at(-r, 0), QString::number(r, 'f', 1), at(r, 0));
    case Shape::Square: {
        const double s = r * 0.88;
        return QStringLiteral("M%1 L%2 L%3 L%4 Z").arg(at(-s, -s), at(s, -s), at(s, s), at(-s, s));
    }
    case Shape::TriangleUp:
        return QStringLiteral("M%1 L%2 L%3 Z")
                .arg(at(0, -1.2 * r), at(1.1 * r, 0.8 * r), at(-1.1 * r, 0.8 * r));
    case Shape::Diamond:
        return QStringLiteral("M%1 L%2 L%3 L%4 Z")
                .arg(at(0, -1.25 * r), at(1.1 * r, 0), at(0, 1.25 * r), at(-1.1 * r, 0));
    case Shape::TriangleDown:
        return QStringLiteral("M%1 L%2 L%3 Z")
                .arg(at(0, 1.2 * r), at(1.1 * r, -0.8 * r), at(-1.1 * r, -0.8 * r));
    case Shape::Plus: {
        const double a = r * 1.1, b = r * 0.4;
        // One arg call takes at most nine strings, so the last three of the twelve corners go into
        // a second.
        return QStringLiteral("M%1 L%2 L%3 L%4 L%5 L%6 L%7 L%8 L%9 L%10 L%11 L%12 Z")
                .arg(at(-b, -a), at(b, -a), at(b, -b), at(a, -b), at(a, b), at(b, b), at(b, a),
                     at(-b, a), at(-b, b))
                .arg(at(-a, b), at(-a, -b), at(-b, -b));
    }
    case Shape::Star: {
        QString path;
        // Ten points 36 degrees apart, starting at the top, alternate between tip and notch: for r
        // = 5 the radii are 6.5 and 2.75.
        for (int k = 0; k < 10; ++k) {
            const double radius = (k % 2 == 0 ? 1.3 : 0.55) * r;
            const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            path += (k == 0 ? QStringLiteral("M") : QStringLiteral(" L"))
                    + at(radius * std::cos(angle), radius * std::sin(angle));
        }
        return path + QStringLiteral(" Z");
    }
    }
    return QString();
}

} // namespace report
