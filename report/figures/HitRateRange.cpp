// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/HitRateRange.h"

#include "report/figures/Binomial.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// The rate at which ln P(X >= x) (upper) or ln P(X <= x) reaches logCut, which it does once:
// the tail grows with the rate, the other falls. Newton's steps on the logarithm of the tail,
// kept inside a bracket that halves whenever a step would leave it, so that it always ends.
double rateAtTail(qint64 n, qint64 x, double logCut, bool upper)
{
    const auto logTail = [&](double p) {
        return upper ? logUpperTail(n, x, p) : logLowerTail(n, x, p);
    };
    // d/dp P(X >= x) = n C(n-1, x-1) p^(x-1) (1-p)^(n-x), and P(X <= x) falls as fast as
    // P(X >= x + 1) grows.
    const auto logSlope = [&](double p) {
        return std::log(static_cast<double>(n)) + logBinomialPmf(n - 1, upper ? x - 1 : x, p);
    };
    double below = 0,
           above = 1; // the tail is below the cut at `below` (upper), above it at `above`
    const double cards = static_cast<double>(n);
    const double rate = static_cast<double>(x) / cards;
    const double spread = std::sqrt(std::max(rate * (1 - rate), 1.0 / cards) / cards);
    double p = std::clamp(upper ? rate - 2 * spread : rate + 2 * spread, 1e-300, 1 - 1e-16);
    for (int step = 0; step < 200; ++step) {
        const double logValue = logTail(p);
        const double miss = logValue - logCut;
        if ((miss < 0) == upper)
            below = p;
        else
            above = p;
        if (std::abs(miss) < 1e-12 || above - below < 1e-15 * above)
            break;
        // d ln T / dp = T' / T, with T' growing (upper) or falling (lower) in p.
        const double slope = std::exp(logSlope(p) - logValue) * (upper ? 1.0 : -1.0);
        double next = p - miss / slope;
        if (!(next > below && next < above))
            next = 0.5 * (below + above);
        p = next;
    }
    return p;
}

} // namespace

RateRange hitRateRange(qint64 cards, qint64 hits, double level)
{
    RateRange range;
    if (cards <= 0)
        return range;
    const double logCut = std::log((1 - level) / 2);
    const double n = static_cast<double>(cards);
    // At the ends the tail is a single term, p^n or (1-p)^n, solved exactly.
    range.low = hits == 0   ? 0.0
            : hits == cards ? std::exp(logCut / n)
                            : rateAtTail(cards, hits, logCut, true);
    range.high = hits == cards ? 1.0
            : hits == 0        ? -std::expm1(logCut / n)
                               : rateAtTail(cards, hits, logCut, false);
    return range;
}

} // namespace report
