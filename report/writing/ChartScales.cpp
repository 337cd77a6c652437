// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/ChartScales.h"

#include "report/figures/ChanceStats.h"

#include <algorithm>
#include <cmath>

namespace report {

// Works out the numbers behind the plots' axes and draws nothing itself. fitScale() chooses a
// range of rates whose ends lie on grid steps, while CardScale places card counts across the plot.
// Its constructor decides once between linear and logarithmic, and x(), samples() and ticks() all
// follow that choice.
Scale fitScale(QList<double> rates, double top, double height)
{
    rates << chanceHitRate;
    const auto [lowest, highest] = std::minmax_element(rates.cbegin(), rates.cend());
    const double span = *highest - *lowest;
    Scale scale;
    scale.step = span <= 0.3 ? 0.05 : span <= 0.6 ? 0.1 : 0.2;
    const double margin = std::max(0.02, span * 0.08);
    scale.low = std::max(0.0, std::floor((*lowest - margin) / scale.step) * scale.step);
    scale.high = std::min(1.0, std::ceil((*highest + margin) / scale.step) * scale.step);
    if (scale.high - scale.low < 2 * scale.step)
        scale.high = std::min(1.0, scale.low + 2 * scale.step);
    scale.top = top;
    scale.bottom = top + height;
    return scale;
}

double niceStep(double range, int most)
{
    // Never below 1: ticks() turns the step into a whole number, and a step of 0 would keep its
    // loop from ending.
    const double raw = std::max(1.0, range / most);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For a range of 1000 and at most 8 steps, raw is 125 and power 100; 100 is too small, so the
    // step is 200.
    for (const double factor : { 1.0, 2.0, 5.0, 10.0 })
        if (factor * power >= raw)
            return factor * power;
    return 10.0 * power;
}

// Records of 1000 and 40 cards give a logarithmic scale, since 1000 is more than 20 times 40. That
// scale starts at 5 because zero has no logarithm.
CardScale::CardScale(qint64 most, qint64 fewest, double leftEdge, double rightEdge)
    : logarithmic(most >= 200 && most > 20 * fewest),
      first(logarithmic ? 5 : 0),
      last(std::max<qint64>(most, 5)),
      left(leftEdge),
      right(rightEdge)
{
}

double CardScale::x(qint64 cards) const
{
    // On a logarithmic scale from 5 to 500, 50 cards lie halfway across.
    const double share = logarithmic
            ? std::log(static_cast<double>(cards) / static_cast<double>(first))
                    / std::log(static_cast<double>(last) / static_cast<double>(first))
            : static_cast<double>(cards) / static_cast<double>(last);
    return left + share * (right - left);
}

// A session has whole spreads of five cards, so the counts are multiples of five.
QList<qint64> CardScale::samples() const
{
    QList<qint64> counts;
    constexpr int steps = 240;
    for (int k = 0; k <= steps; ++k) {
        const double at = logarithmic
                ? 5.0 * std::pow(static_cast<double>(last) / 5.0, double(k) / steps)
                : 5.0 + (static_cast<double>(last) - 5.0) * k / steps;
        const qint64 n = std::clamp<qint64>(std::llround(at / 5.0) * 5, 5, last);
        // Rounding makes neighbours equal on short records: up to 100 cards, the 241 steps leave
        // just 20 counts.
        if (counts.isEmpty() || counts.last() != n)
            counts << n;
    }
    if (counts.last() != last)
        counts << last;
    return counts;
}

QList<qint64> CardScale::ticks() const
{
    QList<qint64> at;
    if (logarithmic) {
        for (qint64 t = 10; t <= last; t *= 10)
            at << t;
    } else {
        const auto step = static_cast<qint64>(niceStep(static_cast<double>(last), 8));
        for (qint64 t = 0; t <= last; t += step)
            at << t;
    }
    return at;
}

} // namespace report
