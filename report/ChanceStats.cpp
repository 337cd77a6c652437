// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ChanceStats.h"

#include "report/Binomial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace report {

// Turns a count of cards and hits into binomial figures and puts them into words. chanceStats()
// fills the record; readingOf() sorts it into a step by its two-sided probability, and verdict()
// and briefVerdict() pick their sentences from that step. Probabilities stay natural logarithms
// until they are printed or compared, so tails too small for a double keep their size. With no
// cards, the rate and z stay 0 and both verdicts return early.
ChanceStats chanceStats(qint64 cards, qint64 hits)
{
    ChanceStats s;
    s.cards = cards;
    s.hits = hits;
    const double n = static_cast<double>(cards);
    s.expected = n * chanceHitRate;
    s.logAtLeast = logUpperTail(cards, hits, chanceHitRate);
    s.logAtMost = logLowerTail(cards, hits, chanceHitRate);
    // Twice the smaller tail, capped at probability 1 (logarithm 0): tails of 0.03 and 0.98 give
    // 0.06, while a smaller tail of 0.6 would give 1.2 and is cut to 1.
    s.logAsFar = std::min(0.0, std::numbers::ln2 + std::min(s.logAtLeast, s.logAtMost));
    if (cards > 0) {
        s.hitRate = static_cast<double>(hits) / n;
        // Hits above the expected number in standard deviations: 28 hits in 100 cards give (28 -
        // 20) / 4 = 2.
        s.z = (static_cast<double>(hits) - s.expected)
                / std::sqrt(chanceHitRate * (1 - chanceHitRate) * n);
    }
    return s;
}

namespace {

// Mantissa and decimal exponent straight from the logarithm, where exp() would give 0.
QString tinyProbability(double log10P, int decimals)
{
    // floor() goes down for negative numbers too, which leaves a mantissa from 1 up to 10: -400.3
    // splits into exponent -401 and mantissa 10^0.7, printed as 5.0e-401.
    double exponent = std::floor(log10P);
    double mantissa = std::pow(10.0, log10P - exponent);
    // With one decimal the limit is 9.95: a mantissa of 9.97 at exponent -401 would print as
    // 10.0e-401, so it becomes 1.0e-400.
    if (mantissa >= 10.0 - 0.5 * std::pow(10.0, -decimals)) { // rounds up to the next power of ten
        mantissa = 1.0;
        exponent += 1.0;
    }
    return QStringLiteral("%1e%2")
            .arg(mantissa, 0, 'f', decimals)
            .arg(static_cast<qint64>(exponent));
}

} // namespace

QString formatProbability(double logP)
{
    // The logarithm of probability 0 is minus infinity, which the arithmetic below could not
    // format.
    if (std::isinf(logP))
        return QStringLiteral("0");
    const double log10P = logP / std::numbers::ln10;
    // Four fixed decimals from 0.001 upwards; smaller values would lose their digits that way and
    // get an exponent.
    if (log10P >= -3.0)
        return QString::number(std::exp(logP), 'f', 4);
    // The limit stays clear of the smallest normal double, about 2.2e-308, below which exp() loses
    // digits and then gives 0.
    if (log10P > -300.0)
        return QString::number(std::exp(logP), 'e', 1);
    return tinyProbability(log10P, 1);
}

QString probabilityForData(double logP)
{
    if (std::isinf(logP))
        return QStringLiteral("0");
    const double log10P = logP / std::numbers::ln10;
    if (log10P > -300.0)
        return QString::number(std::exp(logP), 'g', 6);
    // Five decimals and the digit before the point make the same six significant digits as above.
    return tinyProbability(log10P, 5);
}

namespace {

QString oneIn(double logP)
{
    // For a very small probability this overflows to infinity, which fails the test below and gets
    // the last wording.
    const double odds = std::exp(-logP);
    if (odds < 1e6) {
        // Keeps two significant digits: odds of 1234 give a step of 100 and read 1,200 where the
        // locale groups with commas. Below 100 the step is 1, so 42.7 reads 43.
        const double step = std::pow(10.0, std::max(0.0, std::floor(std::log10(odds)) - 1.0));
        return QStringLiteral("about 1 in %L1")
                .arg(static_cast<qint64>(std::round(odds / step) * step));
    }
    return QStringLiteral("less than 1 in a million");
}

bool almostAlways(const ChanceStats &stats)
{
    // A total that hits the expected number exactly has probability 1 and belongs here.
    return stats.logAsFar >= std::log(0.995);
}

QString withProbability(const ChanceStats &stats)
{
    // The odds are added only below 0.1: 0.0234 reads "0.0234 (about 1 in 43)", while 0.3 stands
    // alone.
    return QStringLiteral("with probability %1%2")
            .arg(formatProbability(stats.logAsFar),
                 stats.logAsFar < std::log(0.1) ? QStringLiteral(" (%1)").arg(oneIn(stats.logAsFar))
                                                : QString());
}

} // namespace

Reading readingOf(const ChanceStats &stats)
{
    if (stats.cards == 0)
        return Reading::NothingToJudge;
    // May underflow to 0, which still lands in the rarest step. The limits belong to the milder
    // step: exactly 0.05 is ordinary, exactly 0.001 unusual.
    const double p = std::exp(stats.logAsFar);
    return p >= 0.05     ? Reading::OrdinaryLuck
            : p >= 0.001 ? Reading::UnusualForLuck
                         : Reading::RareForLuck;
}

QString verdictCaution()
{
    return QStringLiteral(
            "A single small session proves nothing; only a long record of sessions, all of them "
            "counted and none picked afterwards, can show more than luck.");
}

QString briefVerdict(const ChanceStats &stats)
{
    if (stats.cards == 0)
        return QStringLiteral("No cards were revealed, so there is nothing to judge.");
    const QString odds = QStringLiteral("Chance alone gives a result at least this far from 20 %, "
                                        "above or below, %1")
                                 .arg(almostAlways(stats) ? QStringLiteral("almost every time")
                                                          : withProbability(stats));
    switch (readingOf(stats)) {
    case Reading::UnusualForLuck:
        return odds + QStringLiteral(": luck does that now and then, so chance is not ruled out.");
    case Reading::RareForLuck:
        return odds
                + QStringLiteral(": before reading anything into it, check that every session "
                                 "was counted and that no spread was guessed after its cards "
                                 "were seen.");
    // Ordinary luck; the case without cards has returned above.
    default:
        return odds + QStringLiteral(": no sign of guessing better or worse than chance.");
    }
}

QString verdict(const ChanceStats &stats, int sessions)
{
    const QString caution = verdictCaution();
    if (stats.cards == 0)
        return QStringLiteral("No cards were revealed, so there is nothing to judge. ") + caution;

    const QString facts = QStringLiteral("%1 hits in %2 cards (%3 %) against %4 expected by chance "
                                         "(20 %), over %5 session%6.")
                                  .arg(stats.hits)
                                  .arg(stats.cards)
                                  .arg(100.0 * stats.hitRate, 0, 'f', 1)
                                  .arg(stats.expected, 0, 'f', 1)
                                  .arg(sessions)
                                  .arg(sessions == 1 ? QString() : QStringLiteral("s"));
    const QString asFar = almostAlways(stats)
            ? QStringLiteral("A result at least this far from chance, above or below, is what "
                             "chance alone gives almost every time.")
            : QStringLiteral("Chance alone gives a result at least this far from 20 %, above or "
                             "below, %1.")
                      .arg(withProbability(stats));

    // A tie counts as above, but the word is used only in the two steps beyond ordinary luck.
    const bool above = static_cast<double>(stats.hits) >= stats.expected;
    QString reading;
    const Reading step = readingOf(stats);
    // The final branch can take RareForLuck untested, since a total without cards has already
    // returned.
    if (step == Reading::OrdinaryLuck)
        reading = QStringLiteral("That is well within ordinary luck: no sign of guessing better or "
                                 "worse than chance.");
    else if (step == Reading::UnusualForLuck)
        reading = QStringLiteral("That is %1 hits than chance usually gives, but results like it "
                                 "turn up by luck now "
                                 "and then, so chance is not ruled out.")
                          .arg(above ? QStringLiteral("more") : QStringLiteral("fewer"));
    else
        reading = QStringLiteral("Luck alone rarely gives this %1 hits; before reading anything "
                                 "into it, check that "
                                 "every session was counted and that no spread was guessed after "
                                 "its cards were seen.")
                          .arg(above ? QStringLiteral("many") : QStringLiteral("few"));
    return facts + QLatin1Char(' ') + asFar + QLatin1Char(' ') + reading + QLatin1Char(' ')
            + caution;
}

} // namespace report
