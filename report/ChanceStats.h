// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace report {

inline constexpr double chanceHitRate = 0.2; // one symbol in five

// What n cards with x hits say about chance. Probabilities are natural logs.
struct ChanceStats
{
    qint64 cards = 0;
    qint64 hits = 0;
    double hitRate = 0; // 0..1, 0 when there are no cards
    double expected = 0; // n/5
    double z = 0; // (x - n/5) / sqrt(0.16 n), 0 when there are no cards
    double logAtLeast = 0; // ln P(X >= x)
    double logAtMost = 0; // ln P(X <= x)
    double logAsFar = 0; // ln P(|X - n/5| >= |x - n/5|), either side of n/5
};

ChanceStats chanceStats(qint64 cards, qint64 hits);

// "0.0234", "3.1e-05", and below the range of double still "2.5e-698970".
QString formatProbability(double logP);

// Six significant digits for data files, with the same exponent form below the range of double.
QString probabilityForData(double logP);

// How far from chance a result lies, in the steps the verdict names: chance gives a result at
// least this far from 20 % at least 5 % of the time, at least 0.1 % of the time, or less often.
enum class Reading { NothingToJudge, OrdinaryLuck, UnusualForLuck, RareForLuck };
Reading readingOf(const ChanceStats &stats);

// Plain-language judgement of a total that does not claim more than the numbers allow.
QString verdict(const ChanceStats &stats, int sessions);

// The same judgement in one sentence, for a page that shows the figures beside it and says the
// caution once for all.
QString briefVerdict(const ChanceStats &stats);
QString verdictCaution();

} // namespace report
