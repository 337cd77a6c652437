// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ChanceEvidence.h"
#include "report/figures/HitRateRange.h"

#include <QString>

namespace report {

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
    RateRange rate; // the hit rate's exact 95 % range
    double logEvidence = 0; // ln of the evidence against chance at the end (ChanceEvidence)
    // ln p_anytime = ln min(1, 1/M) over the record in the order it was played: how often
    // chance alone ever gives evidence this strong, however the player stopped.
    double logAnytime = 0;
};

// The figures of a record known only by its totals: the evidence at its end, and p_anytime as
// if that end were the only moment looked at. chanceStats(record) takes the record's own M.
ChanceStats chanceStats(qint64 cards, qint64 hits);
ChanceStats chanceStats(const ChanceEvidence &record);
// The figures of the record's totals, chanceStats(cards, hits), with the record's own evidence.
ChanceStats withRecord(ChanceStats totals, const ChanceEvidence &record);

// "0.0234", "3.1e-05", and below the range of double still "2.5e-698970".
QString formatProbability(double logP);

// Six significant digits for data files, with the same exponent form below the range of double.
QString probabilityForData(double logP);

// A ratio or value held as its logarithm, which may lie beyond the range of double:
// "12", "0.31", "4.5e+12", "2.5e+698970".
QString formatEvidence(double logValue);
QString evidenceForData(double logValue); // six significant digits
// Kass and Raftery's steps for a Bayes factor, in words short enough for a card: "for chance"
// (below 1/3), "hardly any" (to 3), "some" (to 20), "strong" (to 150), "very strong".
QString evidenceStep(double logValue);

// "20.4 % (19.5 to 21.3 %)"
QString rateWithRange(const ChanceStats &stats);
QString rangeOnly(const ChanceStats &stats); // "19.5 to 21.3 %"

// p_anytime read against `chances` records, as for one of that many players: the chance that
// any one of them reaches such evidence by luck alone is at most chances * p_anytime.
double logAnytimeAmong(const ChanceStats &stats, int chances);

// How far from chance a record has ever been, in the steps the verdict names, taken from
// p_anytime among `chances` records: chance alone gives evidence this strong at least 5 % of
// the time, at least 0.1 % of the time, or less often.
enum class Reading { NothingToJudge, OrdinaryLuck, UnusualForLuck, RareForLuck };
Reading readingOf(const ChanceStats &stats, int chances = 1);

// Plain-language judgement of a total that does not claim more than the numbers allow.
QString verdict(const ChanceStats &stats, int sessions, int chances = 1);

// The same judgement in one sentence, for a page that shows the figures beside it and says the
// caution once for all.
QString briefVerdict(const ChanceStats &stats, int chances = 1);
QString verdictCaution();

// What the evidence at the end of a record means, in a sentence.
QString evidenceSentence(const ChanceStats &stats);

} // namespace report
