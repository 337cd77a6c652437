// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/ChanceEvidence.h"

#include "report/figures/LogGamma.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {
namespace {

// Products of a few hundred spreads' ratios stay far inside the range of double, and a component
// that has fallen below the others by more than this cannot come back within the products'
// range before the next rebase.
constexpr double factorHigh = 1e120;
constexpr double factorLow = 1e-120;

constexpr int lanes = ChanceEvidence::lanes;

// Each component's Beta(a, b) and a + b; the spare lane repeats the last component.
constexpr std::array<double, lanes> priorOf(double share)
{
    std::array<double, lanes> prior{};
    for (int k = 0; k < lanes; ++k)
        prior[k] =
                ChanceEvidence::concentrations[std::min(k, ChanceEvidence::components - 1)] * share;
    return prior;
}
constexpr auto hitPrior = priorOf(chanceHitRate);
constexpr auto missPrior = priorOf(1 - chanceHitRate);
constexpr auto bothPriors = priorOf(1);

// 5^h (5/4)^(5-h) for a spread of five cards with h hits.
constexpr std::array<double, 6> spreadAgainstChance{ 625.0 * 5 / 1024, 625.0 * 5 / 256,
                                                     625.0 * 5 / 64,   625.0 * 5 / 16,
                                                     625.0 * 5 / 4,    625.0 * 5 };

double logBeta(double a, double b)
{
    return logGamma(a) + logGamma(b) - logGamma(a + b);
}

} // namespace

ChanceEvidence::ChanceEvidence()
{
    m_factor.fill(1.0);
    m_weight.fill(1.0 / components);
    m_weight[components] = 0;
}

ChanceEvidence::SpreadTerms ChanceEvidence::termsOf(qint64 cardsBefore, qint64 hitsBefore, int hits,
                                                    int cards)
{
    const int misses = cards - hits;
    // 1 / (1/5^hits (4/5)^misses), the chance of this spread's hits in this order.
    const double againstChance =
            cards == 5 ? spreadAgainstChance[hits] : std::pow(5.0, hits) * std::pow(1.25, misses);
    // The chance of these cards in this order under each component, given the cards before: rising
    // products, kept apart and lane by lane so that the processor works on them side by side.
    const double x = static_cast<double>(hitsBefore);
    const double y = static_cast<double>(cardsBefore - hitsBefore);
    const double n = static_cast<double>(cardsBefore);
    double hitTerms[lanes];
    double missTerms[lanes];
    SpreadTerms terms;
    terms.cards = cards;
    terms.hits = hits;
    for (int k = 0; k < lanes; ++k) {
        hitTerms[k] = againstChance;
        missTerms[k] = 1.0;
        terms.below[k] = 1.0;
    }
    for (int i = 0; i < hits; ++i)
        for (int k = 0; k < lanes; ++k)
            hitTerms[k] *= hitPrior[k] + (x + i);
    for (int i = 0; i < misses; ++i)
        for (int k = 0; k < lanes; ++k)
            missTerms[k] *= missPrior[k] + (y + i);
    for (int i = 0; i < cards; ++i)
        for (int k = 0; k < lanes; ++k)
            terms.below[k] *= bothPriors[k] + (n + i);
    for (int k = 0; k < lanes; ++k)
        terms.above[k] = hitTerms[k] * missTerms[k];
    return terms;
}

void ChanceEvidence::take(const SpreadTerms &terms)
{
    double sum = 0;
    int outOfRange = 0;
    for (int k = 0; k < lanes; ++k) {
        const double factor = m_factor[k] * terms.above[k] / terms.below[k];
        m_factor[k] = factor;
        outOfRange |= static_cast<int>(factor > factorHigh) | static_cast<int>(factor < factorLow);
        sum += m_weight[k] * factor;
    }
    m_cards += terms.cards;
    m_hits += terms.hits;
    if (sum > m_largest) {
        m_largest = sum;
        m_logLargest = m_shift + std::log(sum);
    }
    if (outOfRange)
        rebase();
}

void ChanceEvidence::addSpread(int hits, int cards)
{
    take(termsOf(m_cards, m_hits, hits, cards));
}

void ChanceEvidence::addSpreads(const SavedSession &session)
{
    for (int spread = 0; spread < session.spreads; ++spread)
        take(termsOf(m_cards, m_hits, session.hitsOfSpread(spread), 5));
}

void ChanceEvidence::rebase()
{
    for (int k = 0; k < lanes; ++k) {
        m_logBase[k] += std::log(m_factor[k]);
        m_factor[k] = 1.0;
    }
    m_shift = *std::max_element(m_logBase.cbegin(), m_logBase.cbegin() + components);
    for (int k = 0; k < components; ++k)
        m_weight[k] = std::exp(m_logBase[k] - m_shift) / components;
    m_largest = std::exp(m_logLargest - m_shift);
}

double ChanceEvidence::logValue() const
{
    double sum = 0;
    for (int k = 0; k < components; ++k)
        sum += m_weight[k] * m_factor[k];
    return m_shift + std::log(sum);
}

double ChanceEvidence::logValueOf(qint64 cards, qint64 hits)
{
    const double x = static_cast<double>(hits);
    const double y = static_cast<double>(cards - hits);
    const double logChance = x * std::log(chanceHitRate) + y * std::log1p(-chanceHitRate);
    std::array<double, components> logComponents{};
    for (int k = 0; k < components; ++k) {
        const double a = concentrations[k] * chanceHitRate;
        const double b = concentrations[k] - a;
        logComponents[k] = logBeta(a + x, b + y) - logBeta(a, b) - logChance;
    }
    const double top = *std::max_element(logComponents.cbegin(), logComponents.cend());
    double sum = 0;
    for (const double logComponent : logComponents)
        sum += std::exp(logComponent - top);
    return top + std::log(sum / components);
}

} // namespace report
