// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/SessionParser.h"

#include <QtGlobal>

#include <array>

namespace report {

inline constexpr double chanceHitRate = 0.2; // one symbol in five

// Evidence against chance that holds however a record was stopped: a test martingale, the
// likelihood ratio of the record's hits under a mixture of hit rates against the rate of
// chance, 1/5, taken after every spread in the order the cards were played.
//
// The mixture was fixed before any record was seen: Beta priors with mean 1/5, so that rates
// above and below chance count alike, at the concentrations 2, 8, 32, ..., 8192, with equal
// weights. The widest (a spread of hit rates of about ±23 points) answers a gift or a fault
// that shows in a session or two; the narrowest (±0.44 points) a difference of half a point
// that only a lab's record of tens of thousands of cards can show. Equal weights on steps of
// four favour no size of effect, and the mixture gives away at most a factor of seven against
// whichever one of them fits best. Beta priors keep each component in closed form, a ratio of Beta
// functions, which is updated spread by spread without a logarithm of its own.
//
// Under chance alone the value starts at 1 and stays 1 on average whatever the player does,
// so by Ville's inequality it ever reaches M with probability at most 1/M.
class ChanceEvidence
{
public:
    static constexpr int components = 7;
    static constexpr std::array<double, components> concentrations{
        2, 8, 32, 128, 512, 2048, 8192
    };
    // Room for one more component of weight 0, so that the components go through the processor's
    // vector registers two or four at a time without a remainder.
    static constexpr int lanes = 8;

    ChanceEvidence();

    // A spread's cards, in the order played: `cards` of them, `hits` right.
    void addSpread(int hits, int cards = 5);
    // Every spread of the session, in the order played.
    void addSpreads(const SavedSession &session);

    // What a spread multiplies each component by, above and below the line: it depends only on
    // the cards before it, not on the record's value, so that it can be worked out ahead.
    struct SpreadTerms
    {
        double above[lanes];
        double below[lanes];
        int cards;
        int hits;
    };
    static SpreadTerms termsOf(qint64 cardsBefore, qint64 hitsBefore, int hits, int cards);
    // Takes the next spread, whose terms were worked out with this record's cards and hits.
    void take(const SpreadTerms &terms);

    qint64 cards() const { return m_cards; }
    qint64 hits() const { return m_hits; }
    double logValue() const; // ln of the value now: a Bayes factor, near 1/5 against exactly 1/5
    double logLargest() const { return m_logLargest; } // ln M, the largest value so far, >= 0
    double logAnytime() const { return -m_logLargest; } // ln min(1, 1/M)

    // The value after `cards` with `hits` right, from the closed form, whatever the order.
    static double logValueOf(qint64 cards, qint64 hits);

private:
    void rebase();

    qint64 m_cards = 0;
    qint64 m_hits = 0;
    // Each component's value is exp(m_logBase[k]) * m_factor[k]; m_weight[k] is
    // exp(m_logBase[k] - m_shift) / components, so that the mixture is exp(m_shift) times the sum
    // of m_weight[k] * m_factor[k], which only meets a logarithm when it reaches a new largest
    // value or a factor leaves the range in which products stay exact enough.
    std::array<double, lanes> m_logBase{};
    std::array<double, lanes> m_factor{};
    std::array<double, lanes> m_weight{};
    double m_shift = 0;
    double m_largest = 1; // exp(m_logLargest - m_shift), or infinity beyond the range of double
    double m_logLargest = 0;
};

} // namespace report
