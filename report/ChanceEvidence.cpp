// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ChanceEvidence.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {
namespace {

// Products of a few hundred spreads' ratios stay far inside the range of double, and a part
// that has fallen below the others by more than this cannot come back within the products'
// range before the next rebase.
constexpr double factorHigh = 1e120;
constexpr double factorLow = 1e-120;

double logBeta(double a, double b)
{
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

} // namespace

ChanceEvidence::ChanceEvidence()
{
    m_factor.fill(1.0);
    m_weight.fill(1.0 / parts);
}

void ChanceEvidence::addSpread(int hits, int cards)
{
    const int misses = cards - hits;
    // 1 / (1/5^hits (4/5)^misses), the chance of this spread's hits in this order.
    const double againstChance = std::pow(5.0, hits) * std::pow(1.25, misses);
    const double x = static_cast<double>(m_hits);
    const double y = static_cast<double>(m_cards - m_hits);
    const double n = static_cast<double>(m_cards);
    double sum = 0;
    bool outOfRange = false;
    for (int k = 0; k < parts; ++k) {
        // The chance of these cards in this order under Beta(a, b), given the cards before.
        const double a = concentrations[k] * chanceHitRate;
        const double b = concentrations[k] - a;
        double ratio = againstChance;
        for (int i = 0; i < hits; ++i)
            ratio *= a + x + i;
        for (int i = 0; i < misses; ++i)
            ratio *= b + y + i;
        double below = 1;
        for (int i = 0; i < cards; ++i)
            below *= concentrations[k] + n + i;
        m_factor[k] *= ratio / below;
        outOfRange = outOfRange || m_factor[k] > factorHigh || m_factor[k] < factorLow;
        sum += m_weight[k] * m_factor[k];
    }
    m_cards += cards;
    m_hits += hits;
    if (sum > m_largest) {
        m_largest = sum;
        m_logLargest = m_shift + std::log(sum);
    }
    if (outOfRange)
        rebase();
}

void ChanceEvidence::rebase()
{
    for (int k = 0; k < parts; ++k) {
        m_logBase[k] += std::log(m_factor[k]);
        m_factor[k] = 1.0;
    }
    m_shift = *std::max_element(m_logBase.cbegin(), m_logBase.cend());
    for (int k = 0; k < parts; ++k)
        m_weight[k] = std::exp(m_logBase[k] - m_shift) / parts;
    m_largest = std::exp(m_logLargest - m_shift);
}

double ChanceEvidence::logValue() const
{
    double sum = 0;
    for (int k = 0; k < parts; ++k)
        sum += m_weight[k] * m_factor[k];
    return m_shift + std::log(sum);
}

double ChanceEvidence::logValueOf(qint64 cards, qint64 hits)
{
    const double x = static_cast<double>(hits);
    const double y = static_cast<double>(cards - hits);
    const double logChance = x * std::log(chanceHitRate) + y * std::log1p(-chanceHitRate);
    std::array<double, parts> logParts{};
    for (int k = 0; k < parts; ++k) {
        const double a = concentrations[k] * chanceHitRate;
        const double b = concentrations[k] - a;
        logParts[k] = logBeta(a + x, b + y) - logBeta(a, b) - logChance;
    }
    const double top = *std::max_element(logParts.cbegin(), logParts.cend());
    double sum = 0;
    for (const double logPart : logParts)
        sum += std::exp(logPart - top);
    return top + std::log(sum / parts);
}

} // namespace report
