// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/Binomial.h"

#include "report/figures/LogGamma.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace report {
namespace {

// Computes binomial probabilities and tails as natural logs, so values too small for a double stay
// usable, and derives from them the hit counts that chance explains. Each tail function sums
// outward from its bound, scaled by logBinomialPmf, or takes the complement of the opposite tail
// when the bound lies on the wrong side of the mode. chanceRange and outsideChanceRange apply the
// same cut to these tails, so their verdicts match.
constexpr double minusInf = -std::numeric_limits<double>::infinity();

// Error of Stirling's formula, ln n! - ln(sqrt(2 pi n) (n/e)^n) (Loader 2000).
double stirlingError(double n)
{
    if (n <= 15.0)
        return logGamma(n + 1.0) - (n + 0.5) * std::log(n) + n
                - 0.5 * std::log(2.0 * std::numbers::pi);
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680,
                     s4 = 1.0 / 1188;
    const double nn = n * n;
    return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x ln(x/m) + m - x without the cancellation that the plain formula suffers near x = m.
double deviance(double x, double m)
{
    // With v = (x-m)/(x+m), ln(x/m) is 2(v + v^3/3 + ...), so the small result is summed directly
    // instead of left over from a subtraction.
    if (std::abs(x - m) < 0.1 * (x + m)) {
        const double v = (x - m) / (x + m);
        double sum = (x - m) * v;
        double term = 2.0 * x * v;
        const double v2 = v * v;
        for (int j = 1; j < 1000; ++j) {
            term *= v2;
            const double next = sum + term / (2 * j + 1);
            if (next == sum)
                return next;
            sum = next;
        }
        return sum;
    }
    return x * std::log(x / m) + m - x;
}

// ln(1 - e^logValue) for logValue <= 0. The branches switch at e^logValue = 1/2, because expm1
// keeps the digits near 0 and log1p keeps them for very negative input.
double log1mExp(double logValue)
{
    return logValue > -std::numbers::ln2 ? std::log(-std::expm1(logValue))
                                         : std::log1p(-std::exp(logValue));
}

qint64 mode(qint64 n, double p)
{
    return static_cast<qint64>(std::floor(static_cast<double>(n + 1) * p));
}

// Tails summed from x away from the mode, where the terms only shrink: the sum of the
// term ratios stays between 1 and a modest bound, so only the first term needs logs.
double directUpper(qint64 n, qint64 x, double p)
{
    const double odds = p / (1.0 - p);
    double term = 1.0;
    double sum = 1.0;
    for (qint64 k = x; k < n; ++k) {
        // Ratio P(k+1)/P(k), so term is always relative to P(x).
        term *= static_cast<double>(n - k) / static_cast<double>(k + 1) * odds;
        sum += term;
        if (term <= sum * 1e-17)
            break;
    }
    return logBinomialPmf(n, x, p) + std::log(sum);
}

double directLower(qint64 n, qint64 x, double p)
{
    const double odds = (1.0 - p) / p;
    double term = 1.0;
    double sum = 1.0;
    for (qint64 k = x; k > 0; --k) {
        term *= static_cast<double>(k) / static_cast<double>(n - k + 1) * odds;
        sum += term;
        if (term <= sum * 1e-17)
            break;
    }
    return logBinomialPmf(n, x, p) + std::log(sum);
}

} // namespace

double logBinomialPmf(qint64 n, qint64 k, double p)
{
    if (k < 0 || k > n)
        return minusInf;
    // Both ends have closed forms; the general formula would take the log of zero there.
    if (k == 0)
        return static_cast<double>(n) * std::log1p(-p);
    if (k == n)
        return static_cast<double>(n) * std::log(p);
    const double dn = static_cast<double>(n);
    const double dk = static_cast<double>(k);
    const double rest = dn - dk;
    const double exponent = stirlingError(dn) - stirlingError(dk) - stirlingError(rest)
            - deviance(dk, dn * p) - deviance(rest, dn * (1.0 - p));
    const double logScale = std::log(2.0 * std::numbers::pi) + std::log(dk) + std::log1p(-dk / dn);
    return exponent - 0.5 * logScale;
}

double logUpperTail(qint64 n, qint64 x, double p)
{
    if (x <= 0)
        return 0.0;
    if (x > n)
        return minusInf;
    if (x >= mode(n, p))
        return directUpper(n, x, p);
    // P(X >= x) = 1 - P(X <= x-1), and x-1 lies below the mode, where the downward sum shrinks.
    return log1mExp(directLower(n, x - 1, p));
}

double logLowerTail(qint64 n, qint64 x, double p)
{
    if (x < 0)
        return minusInf;
    if (x >= n)
        return 0.0;
    if (x <= mode(n, p))
        return directLower(n, x, p);
    return log1mExp(directUpper(n, x + 1, p));
}

HitRange chanceRange(qint64 n, double p, double level)
{
    const double logCut = std::log((1.0 - level) / 2.0);
    HitRange range;
    // Largest lo with P(X < lo) <= cut.
    qint64 good = 0;
    // good always meets the cut and bad never does; n + 1 is only a sentinel, so mid stays within
    // 1..n.
    qint64 bad = n + 1;
    while (bad - good > 1) {
        const qint64 mid = good + (bad - good) / 2;
        (logLowerTail(n, mid - 1, p) <= logCut ? good : bad) = mid;
    }
    range.lo = good;
    // Smallest hi with P(X > hi) <= cut.
    qint64 tooLow = -1;
    // Starts as a valid answer, since P(X > n) = 0. For n = 10, p = 0.2, level = 0.95 the cut is
    // 0.025: P(X > 4) is about 0.033 and P(X > 5) about 0.006, so hi is 5.
    qint64 fine = n;
    while (fine - tooLow > 1) {
        const qint64 mid = tooLow + (fine - tooLow) / 2;
        (logUpperTail(n, mid + 1, p) <= logCut ? fine : tooLow) = mid;
    }
    range.hi = fine;
    return range;
}

// Both tails include x itself, so this holds exactly for x < lo or x > hi, without the two
// searches.
bool outsideChanceRange(qint64 n, qint64 x, double p, double level)
{
    const double logCut = std::log((1.0 - level) / 2.0);
    return logLowerTail(n, x, p) <= logCut || logUpperTail(n, x, p) <= logCut;
}

} // namespace report
