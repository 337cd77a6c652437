// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/ChanceStats.h"

#include "report/figures/Binomial.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace report {

namespace {

// Turns a record's cards and hits, or a ChanceEvidence that has followed it spread by spread, into
// a ChanceStats, then turns those figures into text. Probabilities and evidence stay natural
// logarithms until they are printed, so values beyond the range of double survive to the page. The
// formatters take a plain logarithm, while the sentences take a filled ChanceStats and an optional
// number of records compared. One corrected p_anytime, from logAnytimeAmong, feeds both the odds
// quoted and the reading chosen, so the two cannot disagree. The functions keep no state between
// calls.
constexpr qint64 symbols = 5; // chanceHitRate is 1 / symbols

// Integer division in C++ rounds toward zero, so one is taken off when there is a remainder and
// the signs differ: -1 / 5 gives 0, and this gives -1. b must not be 0.
qint64 floorDivide(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// ln(e^a + e^b), also when either is -infinity (a probability of 0).
double logSum(double a, double b)
{
    const double larger = std::max(a, b);
    // Two probabilities of 0 must leave here, since -infinity minus -infinity below would be NaN.
    // If only the smaller one is -infinity, exp() gives 0 and the larger comes back unchanged.
    if (std::isinf(larger))
        return larger;
    return larger + std::log1p(std::exp(std::min(a, b) - larger));
}

} // namespace

ChanceStats chanceStats(qint64 cards, qint64 hits)
{
    ChanceStats s;
    s.cards = cards;
    s.hits = hits;
    const double n = static_cast<double>(cards);
    s.expected = n * chanceHitRate;
    s.logAtLeast = logUpperTail(cards, hits, chanceHitRate);
    s.logAtMost = logLowerTail(cards, hits, chanceHitRate);
    // With a chance rate of 1 in 5 the two tails are not mirror images: the one beyond the
    // mirrored point is summed for itself. Distances from n/5 are compared five times over, as
    // 5X - n against 5x - n, so that a count exactly as far away is counted whatever n/5 is.
    const qint64 distance = std::abs(symbols * hits - cards);
    // At distance 0 every count is at least as far away, so logAsFar keeps its default ln 1;
    // adding the tails there would count x itself twice. Otherwise one of the two points is always
    // the hits themselves, whose tail is already known.
    if (distance > 0) {
        // Example: 4 hits in 12 cards are 8 away in fifths, which gives below = 0 and above = 4; a
        // count of 1 is only 7 away and stays out. With 1 hit in 2 cards, -1 / 5 must round down
        // to -1, because rounding to 0 would wrongly include a count that is nearer than the hit.
        const qint64 below = floorDivide(cards - distance, symbols); // 5X - n <= -distance
        const qint64 above = -floorDivide(-cards - distance, symbols); // 5X - n >= distance
        const double lower =
                below == hits ? s.logAtMost : logLowerTail(cards, below, chanceHitRate);
        const double upper =
                above == hits ? s.logAtLeast : logUpperTail(cards, above, chanceHitRate);
        // Rounding can push the sum of two tails slightly above ln 1, hence the cap.
        s.logAsFar = std::min(0.0, logSum(lower, upper));
    }
    // These figures divide by the number of cards or need at least one; without cards the defaults
    // stand, a rate range of 0 to 1 and evidence of ln 1.
    if (cards > 0) {
        s.hitRate = static_cast<double>(hits) / n;
        // The standard deviation is sqrt(0.16 n): 28 hits in 100 cards lie 8 above the expected
        // 20, with a deviation of 4, so z is 2.
        s.z = (static_cast<double>(hits) - s.expected)
                / std::sqrt(chanceHitRate * (1 - chanceHitRate) * n);
        s.rate = hitRateRange(cards, hits);
        s.logEvidence = ChanceEvidence::logValueOf(cards, hits);
        // Evidence below 1 would give a probability above 1, so it is capped at ln 1.
        s.logAnytime = std::min(0.0, -s.logEvidence);
    }
    return s;
}

// Only the two evidence fields are replaced, so the totals must be those of the same cards as the
// record. The evidence is the value at the end, while p_anytime comes from the largest value on
// the way. An empty record changes nothing.
ChanceStats withRecord(ChanceStats totals, const ChanceEvidence &record)
{
    if (record.cards() > 0) {
        totals.logEvidence = record.logValue();
        totals.logAnytime = record.logAnytime();
    }
    return totals;
}

ChanceStats chanceStats(const ChanceEvidence &record)
{
    return withRecord(chanceStats(record.cards(), record.hits()), record);
}

namespace {

// Mantissa and decimal exponent straight from the logarithm, where exp() would give 0.
QString tinyProbability(double log10P, int decimals)
{
    double exponent = std::floor(log10P);
    double mantissa = std::pow(10.0, log10P - exponent);
    if (mantissa >= 10.0 - 0.5 * std::pow(10.0, -decimals)) { // rounds up to the next power of ten
        mantissa = 1.0;
        exponent += 1.0;
    }
    return QStringLiteral("%1e%2")
            .arg(mantissa, 0, 'f', decimals)
            .arg(static_cast<qint64>(exponent));
}

} // namespace

// Four decimals serve down to 0.001, then exponent form. The switch at 1e-300 comes before exp()
// would lose digits and then reach 0, near 1e-308.
QString formatProbability(double logP)
{
    if (std::isinf(logP))
        return QStringLiteral("0");
    const double log10P = logP / std::numbers::ln10;
    if (log10P >= -3.0)
        return QString::number(std::exp(logP), 'f', 4);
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
    // Five decimals after the leading digit make the same six significant digits as above.
    return tinyProbability(log10P, 5);
}

namespace {

// Mantissa and decimal exponent of a value far above the range of double, from its logarithm.
QString hugeValue(double log10V, int decimals)
{
    double exponent = std::floor(log10V);
    double mantissa = std::pow(10.0, log10V - exponent);
    // With one decimal the limit is 9.95: a mantissa of 9.97 at exponent 400 would print as
    // 10.0e+400, and becomes 1.0e+401 instead.
    if (mantissa >= 10.0 - 0.5 * std::pow(10.0, -decimals)) {
        mantissa = 1.0;
        exponent += 1.0;
    }
    return QStringLiteral("%1e+%2")
            .arg(mantissa, 0, 'f', decimals)
            .arg(static_cast<qint64>(exponent));
}

} // namespace

// Both far ends are handled from the logarithm before exp() is called, because it would overflow
// or vanish there.
QString formatEvidence(double logValue)
{
    const double log10V = logValue / std::numbers::ln10;
    if (log10V >= 300.0)
        return hugeValue(log10V, 1);
    if (log10V <= -300.0)
        return tinyProbability(log10V, 1);
    const double v = std::exp(logValue);
    if (v >= 1e6 || v < 1e-3)
        return QString::number(v, 'e', 1);
    // From 99.95 on, one decimal would round to 100.0, so whole numbers with the locale's digit
    // grouping take over.
    if (v >= 99.95)
        return QStringLiteral("%L1").arg(static_cast<qint64>(std::round(v)));
    if (v >= 0.9995)
        return QString::number(v, 'f', 1);
    return QString::number(v, 'g', 2);
}

QString evidenceForData(double logValue)
{
    const double log10V = logValue / std::numbers::ln10;
    if (log10V >= 300.0)
        return hugeValue(log10V, 5);
    if (log10V <= -300.0)
        return tinyProbability(log10V, 5);
    return QString::number(std::exp(logValue), 'g', 6);
}

// The bounds are compared as logarithms, so a huge value needs no exp(). A value on a bound
// belongs to the step above it: exactly 20 is "strong".
QString evidenceStep(double logValue)
{
    if (logValue < -std::log(3.0))
        return QStringLiteral("for chance");
    if (logValue < std::log(3.0))
        return QStringLiteral("hardly any");
    if (logValue < std::log(20.0))
        return QStringLiteral("some");
    if (logValue < std::log(150.0))
        return QStringLiteral("strong");
    return QStringLiteral("very strong");
}

QString rangeOnly(const ChanceStats &stats)
{
    return QStringLiteral("%1 to %2 %")
            .arg(100.0 * stats.rate.low, 0, 'f', 1)
            .arg(100.0 * stats.rate.high, 0, 'f', 1);
}

QString rateWithRange(const ChanceStats &stats)
{
    return QStringLiteral("%1 % (%2)").arg(100.0 * stats.hitRate, 0, 'f', 1).arg(rangeOnly(stats));
}

// Adding ln(chances) multiplies the probability: 0.01 among 20 records becomes 0.2, and among 200
// it is capped at 1. A count below 1 is treated as 1.
double logAnytimeAmong(const ChanceStats &stats, int chances)
{
    return std::min(0.0, stats.logAnytime + std::log(static_cast<double>(std::max(1, chances))));
}

namespace {

QString oneIn(double logP)
{
    const double odds = std::exp(-logP);
    if (odds < 1e6) {
        // The step keeps two significant digits and is never below 1: odds of 1234 have a step of
        // 100 and read 1,200, while 42.7 reads 43.
        const double step = std::pow(10.0, std::max(0.0, std::floor(std::log10(odds)) - 1.0));
        return QStringLiteral("about 1 in %L1")
                .arg(static_cast<qint64>(std::round(odds / step) * step));
    }
    return QStringLiteral("less than 1 in a million");
}

// The odds in brackets appear only below 0.1: 0.0234 reads "0.0234 (about 1 in 43)".
QString atMost(double logP)
{
    return QStringLiteral("with probability at most %1%2")
            .arg(formatProbability(logP),
                 logP < std::log(0.1) ? QStringLiteral(" (%1)").arg(oneIn(logP)) : QString());
}

// The sentence of p_anytime: what chance alone does, however long a player goes on.
QString anytimeClause(const ChanceStats &stats, int chances)
{
    const double logP = logAnytimeAmong(stats, chances);
    // From 0.995 up, a quoted probability would say little, so words replace it.
    if (logP >= std::log(0.995))
        return chances > 1
                ? QStringLiteral("Among %1 players at chance, however they play, one or more "
                                 "reach evidence this strong almost every time")
                          .arg(chances)
                : QStringLiteral("Chance alone gives evidence at least this strong almost "
                                 "every time, however a player plays");
    if (chances > 1)
        return QStringLiteral("Among %1 players at chance, however long they go on and whenever "
                              "they stop, one or more reach evidence this strong %2")
                .arg(chances)
                .arg(atMost(logP));
    return QStringLiteral("However long a player goes on and whenever they stop, chance alone "
                          "reaches evidence this strong at some point %1")
            .arg(atMost(logP));
}

} // namespace

Reading readingOf(const ChanceStats &stats, int chances)
{
    // Without cards logAnytime is 0, a probability of 1, which would otherwise read as ordinary
    // luck.
    if (stats.cards == 0)
        return Reading::NothingToJudge;
    const double p = std::exp(logAnytimeAmong(stats, chances));
    // The lower bounds are inclusive. A p_anytime of 0.01 is unusual for a single record, but
    // among 20 it becomes 0.2 and counts as ordinary luck.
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

QString evidenceSentence(const ChanceStats &stats)
{
    const QString value = formatEvidence(stats.logEvidence);
    const QString start = QStringLiteral("The evidence against chance at the end of the record is "
                                         "%1 (%2): ")
                                  .arg(value, evidenceStep(stats.logEvidence));
    // The sign decides which way round the ratio is told, so that it reads as 1 or more: evidence
    // of 0.25 becomes "4.0 times as likely" if the rate is exactly 20 %.
    if (stats.logEvidence >= 0)
        return start
                + QStringLiteral("these hits are %1 times as likely if the hit rate lies "
                                 "somewhere near 20 % as if it is exactly 20 %.")
                          .arg(value);
    return start
            + QStringLiteral("these hits are %1 times as likely if the hit rate is exactly "
                             "20 % as if it lies somewhere near it.")
                      .arg(formatEvidence(-stats.logEvidence));
}

QString briefVerdict(const ChanceStats &stats, int chances)
{
    if (stats.cards == 0)
        return QStringLiteral("No cards were revealed, so there is nothing to judge.");
    // The clause has no closing stop, since each ending below continues it with a colon.
    const QString odds = anytimeClause(stats, chances);
    switch (readingOf(stats, chances)) {
    case Reading::UnusualForLuck:
        return odds + QStringLiteral(": luck does that now and then, so chance is not ruled out.");
    case Reading::RareForLuck:
        return odds
                + QStringLiteral(": before reading anything into it, check that every session "
                                 "was counted and that no spread was guessed after its cards "
                                 "were seen.");
    default:
        return odds + QStringLiteral(": no sign of guessing better or worse than chance.");
    }
}

QString verdict(const ChanceStats &stats, int sessions, int chances)
{
    const QString caution = verdictCaution();
    if (stats.cards == 0)
        return QStringLiteral("No cards were revealed, so there is nothing to judge. ") + caution;

    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers.
    // The percent sign that rangeOnly() brings in is followed by a bracket, not a digit, so later
    // calls do not take it for a marker.
    const QString facts = QStringLiteral("%1 hits in %2 cards (%3 %, exact 95 % range %4) "
                                         "against %5 expected by chance (20 %), over %6 "
                                         "session%7.")
                                  .arg(stats.hits)
                                  .arg(stats.cards)
                                  .arg(100.0 * stats.hitRate, 0, 'f', 1)
                                  .arg(rangeOnly(stats))
                                  .arg(stats.expected, 0, 'f', 1)
                                  .arg(sessions)
                                  .arg(sessions == 1 ? QString() : QStringLiteral("s"));
    const QString anytime = anytimeClause(stats, chances) + QLatin1Char('.');

    // The direction comes from the final totals, the step below from p_anytime. A count exactly as
    // expected goes with "more".
    const bool above = static_cast<double>(stats.hits) >= stats.expected;
    QString reading;
    const Reading step = readingOf(stats, chances);
    // Records without cards have returned already, so the last branch is left with RareForLuck
    // alone.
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
    return facts + QLatin1Char(' ') + anytime + QLatin1Char(' ') + reading + QLatin1Char(' ')
            + evidenceSentence(stats) + QLatin1Char(' ') + caution;
}

} // namespace report
