// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

namespace report {

// A vertical scale of hit rates that fits the values and always shows the 20 % chance line.
struct Scale
{
    double low = 0;
    double high = 1;
    double step = 0.2;
    double top = 0;
    double bottom = 0;

    double y(double rate) const { return bottom - (rate - low) / (high - low) * (bottom - top); }
};

Scale fitScale(QList<double> rates, double top, double height);

// 1, 2 or 5 times a power of ten, giving at most `most` steps over `range`.
double niceStep(double range, int most);

// Cards so far, across the plot from `left` to `right`. When one record is far longer than
// another, a logarithmic scale keeps the short ones readable and shows the whole narrowing of
// the chance range.
struct CardScale
{
    CardScale(qint64 most, qint64 fewest, double left, double right);

    double x(qint64 cards) const;
    QList<qint64> samples() const; // card counts to draw the chance range at
    QList<qint64> ticks() const;

    bool logarithmic;
    qint64 first;
    qint64 last;
    double left;
    double right;
};

} // namespace report
