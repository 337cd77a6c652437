// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace report {

// Binomial probabilities in natural-log space, so that tails of sessions with
// millions of cards neither underflow nor lose precision. -infinity stands for 0.
double logBinomialPmf(qint64 n, qint64 k, double p);
double logUpperTail(qint64 n, qint64 x, double p); // ln P(X >= x)
double logLowerTail(qint64 n, qint64 x, double p); // ln P(X <= x)

// Hit counts [lo, hi] that chance alone reaches with probability of at least `level`,
// cutting at most (1 - level) / 2 from each end.
struct HitRange
{
    qint64 lo = 0;
    qint64 hi = 0;
};
HitRange chanceRange(qint64 n, double p, double level);

// Whether x lies outside chanceRange(n, p, level), told by the two tails at x alone.
bool outsideChanceRange(qint64 n, qint64 x, double p, double level);

} // namespace report
