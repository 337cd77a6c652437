// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/Binomial.h"
#include "report/figures/ChanceStats.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

// Holds up to 2^128 - 1. 5^55 needs just under 128 bits and 5^56 would need more than 130, hence
// the limit of 55 in the function below. The __extension__ keeps pedantic builds from warning
// about a type outside the standard.
__extension__ typedef unsigned __int128 Exact;

// P(|X - n/5| >= |x - n/5|) for X ~ Binomial(n, 1/5), term by term, with the distance compared
// in whole numbers: exactly, as a sum of C(n, k) 4^(n-k) over 5^n, while 5^n fits in 128 bits;
// beyond that in long double, each term from the one before.
long double referenceAsFar(qint64 n, qint64 x)
{
    // Both distances are multiplied by 5 to stay whole, so ties are exact. For n = 1105, the
    // counts 263 and 179 give 210 and -210 and are equally far; with n/5 in floating point one
    // side of such a tie could be lost.
    const auto farEnough = [&](qint64 k) { return std::abs(5 * k - n) >= std::abs(5 * x - n); };
    if (n <= 55) {
        // The terms for all k add up to exactly 5^n, so the sum cannot outgrow the whole. For n =
        // 5 and x = 3 the counts 3, 4 and 5 qualify, giving 160 + 20 + 1 = 181 of 3125, or
        // 0.05792.
        Exact whole = 1, sum = 0, binomial = 1;
        for (qint64 k = 0; k < n; ++k)
            whole *= 5;
        for (qint64 k = 0; k <= n; ++k) {
            // Carried on for every k, also those not counted, since each coefficient comes from
            // the one before. The product has to come before the division, which then leaves no
            // remainder: for n = 7 and k = 2 it is 7 * 6 / 2 = 21, while 7 / 2 * 6 would give 18.
            if (k > 0)
                binomial = binomial * Exact(n - k + 1) / Exact(k);
            if (farEnough(k)) {
                Exact term = binomial;
                for (qint64 j = k; j < n; ++j)
                    term *= 4;
                sum += term;
            }
        }
        return static_cast<long double>(sum) / static_cast<long double>(whole);
    }
    // This relies on a long double with a wider exponent than double. For n = 20000 the first term
    // is about 1e-1938; if it became zero, every later term would be zero with it.
    long double term = std::pow(0.8L, static_cast<long double>(n));
    long double sum = 0;
    for (qint64 k = 0; k <= n; ++k) {
        if (farEnough(k))
            sum += term;
        // Moves from P(X = k) to P(X = k + 1), where the 4 is 0.8 / 0.2. It follows the addition
        // so that the term still belongs to k when it is counted. At k = n the factor is zero and
        // the loop ends.
        term *= static_cast<long double>(n - k) / static_cast<long double>(k + 1) / 4;
    }
    return sum;
}

} // namespace

// Reference values were worked out independently in Python: exactly with fractions for
// n up to 1000, and by summing terms in 50-digit arithmetic (mpmath) for n in the millions.
class TestBinomial : public QObject
{
    Q_OBJECT

private slots:
    // Both tails include x itself, so the two columns add up to 1 + P(X = x) and not to 1: for one
    // hit in 5 cards, 0.67232 + 0.73728 = 1.4096, where 0.4096 is the chance of exactly one.
    void tails_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<double>("atLeast");
        QTest::addColumn<double>("atMost");
        // clang-format off
        QTest::newRow("5, none")        << qint64(5)        << qint64(0)        << 1.0                       << 0.32768;
        QTest::newRow("5, one")         << qint64(5)        << qint64(1)        << 0.67232                   << 0.73728;
        QTest::newRow("5, three")       << qint64(5)        << qint64(3)        << 0.05792                   << 0.99328;
        QTest::newRow("5, all")         << qint64(5)        << qint64(5)        << 0.00032                   << 1.0;
        QTest::newRow("25, 10")         << qint64(25)       << qint64(10)       << 0.0173318695418456830902  << 0.9944450795125251829137;
        QTest::newRow("100, 12")        << qint64(100)      << qint64(12)       << 0.98742512365187827445    << 0.025328753221396968237;
        QTest::newRow("100, 30")        << qint64(100)      << qint64(30)       << 0.011248978720991634134   << 0.99394066451895702093;
        QTest::newRow("1000, 250")      << qint64(1000)     << qint64(250)      << 6.8830122227346432241e-05 << 0.99994929546349167429;
        QTest::newRow("1000, 150")      << qint64(1000)     << qint64(150)      << 0.99998166846768616380    << 2.6443381908983118491e-05;
        QTest::newRow("1e6, 199000")    << qint64(1000000)  << qint64(199000)   << 0.99383519365373809557    << 0.0062085379850006708372;
        QTest::newRow("1e6, 199800")    << qint64(1000000)  << qint64(199800)   << 0.69183652619651987054    << 0.30904393956209655756;
        QTest::newRow("1e6, 200500")    << qint64(1000000)  << qint64(200500)   << 0.10590379599609686379    << 0.89455262189592898119;
        QTest::newRow("1e6, 201000")    << qint64(1000000)  << qint64(201000)   << 0.0062546388214117025401  << 0.99378927083957423323;
        QTest::newRow("1e6, 202500")    << qint64(1000000)  << qint64(202500)   << 2.1977306941734696431e-10 << 0.99999999978370106793;
        // The -1 is no probability but marks a row whose lower tail is not checked.
        QTest::newRow("5e7, 10003000")  << qint64(50000000) << qint64(10003000) << 0.1444633712926770764     << -1.0;
        // clang-format on
    }

    void tails()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, x);
        QFETCH(double, atLeast);
        QFETCH(double, atMost);
        // The tolerance is relative to the expected value. An absolute one of 1e-11 would let a
        // tail of 2.2e-10 pass with hardly a correct digit.
        const auto close = [](double logValue, double expected) {
            return std::abs(std::exp(logValue) - expected) <= 1e-11 * expected;
        };
        QVERIFY2(close(report::logUpperTail(n, x, 0.2), atLeast),
                 qPrintable(QString::number(std::exp(report::logUpperTail(n, x, 0.2)), 'g', 17)));
        if (atMost >= 0)
            QVERIFY2(close(report::logLowerTail(n, x, 0.2), atMost),
                     qPrintable(
                             QString::number(std::exp(report::logLowerTail(n, x, 0.2)), 'g', 17)));
    }

    // Far beyond the range of double: the logarithms still hold every digit that matters.
    void tailsBelowDoubleRange_data()
    {
        // All rows are for a million cards. The ends can be checked by hand: a million times ln
        // 0.2 for all hits, and a million times ln 0.8 for none.
        QTest::addColumn<qint64>("x");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<double>("logP");
        // clang-format off
        QTest::newRow("every card a hit")   << qint64(1000000) << true  << -1609437.912434100374600759;
        QTest::newRow("no hit at all")      << qint64(0)       << false << -223143.5513142097557662951;
        QTest::newRow("26 % of a million")  << qint64(260000)  << true  << -10528.92752634108743966732;
        // clang-format on
    }

    void tailsBelowDoubleRange()
    {
        QFETCH(qint64, x);
        QFETCH(bool, upper);
        QFETCH(double, logP);
        const double got = upper ? report::logUpperTail(1000000, x, 0.2)
                                 : report::logLowerTail(1000000, x, 0.2);
        // The logarithms are compared directly, because exp of any of these would be zero in a
        // double. A difference of 1e-6 in the logarithm is about one part in a million of the
        // probability.
        QVERIFY2(std::abs(got - logP) < 1e-6, qPrintable(QString::number(got, 'g', 17)));
    }

    // Both tails at the distance of the result from n/5, each ending where the lattice of whole
    // counts does: 263 of 1,105 is 42 above 221, and the other tail is X <= 179.
    void asFar_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("x");
        // clang-format off
        QTest::newRow("at chance")                      << qint64(5)     << qint64(1);
        QTest::newRow("one spread, none")               << qint64(5)     << qint64(0);
        QTest::newRow("one spread, two")                << qint64(5)     << qint64(2);
        QTest::newRow("one spread, three: one tail")    << qint64(5)     << qint64(3);
        QTest::newRow("one spread, all")                << qint64(5)     << qint64(5);
        QTest::newRow("two spreads, none")              << qint64(10)    << qint64(0);
        QTest::newRow("two spreads, four")              << qint64(10)    << qint64(4);
        // The expected count is 1.4, so no hit lies 1.4 below it and the mirror point is 2.8. The
        // upper tail then starts at the next whole count, 3.
        QTest::newRow("7 cards, none: 2.8 mirrored")    << qint64(7)     << qint64(0);
        // Two hits lie 0.6 above 1.4. The mirror point 0.8 is rounded outwards, so the lower tail
        // is X = 0 alone.
        QTest::newRow("7 cards, two: 0.8 mirrored")     << qint64(7)     << qint64(2);
        // The mirror point lies below zero, so there is no lower tail and nothing may be added for
        // it.
        QTest::newRow("7 cards, three: -0.2 mirrored")  << qint64(7)     << qint64(3);
        QTest::newRow("50 cards, 17")                   << qint64(50)    << qint64(17);
        // The largest n for which the reference is exact; the rows from 100 cards on are summed in
        // long double.
        QTest::newRow("55 cards, 3")                    << qint64(55)    << qint64(3);
        QTest::newRow("100 cards, 30")                  << qint64(100)   << qint64(30);
        QTest::newRow("1,105 cards, 263")               << qint64(1105)  << qint64(263);
        QTest::newRow("1,105 cards, 179")               << qint64(1105)  << qint64(179);
        // One hit further out than the row before: the distance is 43, so the upper tail starts at
        // 264 instead of 263.
        QTest::newRow("1,105 cards, 178")               << qint64(1105)  << qint64(178);
        QTest::newRow("2,670 cards, 647")               << qint64(2670)  << qint64(647);
        QTest::newRow("5,000 cards, 1,056")             << qint64(5000)  << qint64(1056);
        QTest::newRow("20,000 cards, 3,850")            << qint64(20000) << qint64(3850);
        // 1,000 hits below the expected 4,000, which makes both tails extremely small and tests
        // the relative accuracy there.
        QTest::newRow("20,000 cards, 3,000")            << qint64(20000) << qint64(3000);
        // clang-format on
    }

    void asFar()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, x);
        const long double expected = referenceAsFar(n, x);
        const double got = std::exp(report::chanceStats(n, x).logAsFar);
        // Relative again, and wider than in the test of the single tails, as the reference for
        // large n is itself a long running sum.
        QVERIFY2(std::abs(got - expected) <= 1e-10L * expected,
                 qPrintable(QStringLiteral("%1 against %2")
                                    .arg(got, 0, 'g', 17)
                                    .arg(static_cast<double>(expected), 0, 'g', 17)));
    }

    // The figure the page's details and the CSV show, against both tails summed at the same
    // distance.
    void asFarAsShown_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("263 of 1,105")  << qint64(1105) << qint64(263) << "0.0018";
        QTest::newRow("647 of 2,670")  << qint64(2670) << qint64(647) << "6.4e-08";
        // clang-format on
    }

    void asFarAsShown()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, x);
        QFETCH(QString, shown);
        // Takes the whole path from the counts to the text, so a one-sided or doubled tail would
        // show in the digits.
        QCOMPARE(report::formatProbability(report::chanceStats(n, x).logAsFar), shown);
    }

    void formatting()
    {
        // The argument is a natural logarithm, so values too small for a double can still be
        // written. At this size the text is a plain decimal; the next value is small enough for an
        // exponent and is rounded from 2.1977 to 2.2.
        QCOMPARE(report::formatProbability(std::log(0.0643)), QStringLiteral("0.0643"));
        QCOMPARE(report::formatProbability(std::log(2.1977e-10)), QStringLiteral("2.2e-10"));
        // ln 0.2 per card over a million cards: 10^-698970.004 = 9.9e-698971.
        QCOMPARE(report::formatProbability(-1609437.912434100374600759),
                 QStringLiteral("9.9e-698971"));
        // The logarithm of a probability of zero. It has no finite exponent to split off, so it
        // needs an answer of its own.
        QCOMPARE(report::formatProbability(-std::numeric_limits<double>::infinity()),
                 QStringLiteral("0"));
    }

    // Both ends belong to the range. The rows fit a limit of 2.5 % for each tail on its own: in 10
    // cards, five or more hits come 3.3 % of the time and stay inside, while six or more come 0.6
    // % and fall outside. Measured against the whole 5 %, five would already be out.
    void chanceRange_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("lo");
        QTest::addColumn<qint64>("hi");
        // clang-format off
        QTest::newRow("one spread")    << qint64(5)    << qint64(0)   << qint64(3);
        QTest::newRow("two spreads")   << qint64(10)   << qint64(0)   << qint64(5);
        QTest::newRow("ten spreads")   << qint64(50)   << qint64(5)   << qint64(16);
        QTest::newRow("100 spreads")   << qint64(500)  << qint64(83)  << qint64(118);
        QTest::newRow("1000 spreads")  << qint64(5000) << qint64(945) << qint64(1056);
        // clang-format on
    }

    void chanceRange()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, lo);
        QFETCH(qint64, hi);
        // The arguments are the number of cards, the chance of a hit on one card and the share of
        // results the range is to cover.
        const report::HitRange range = report::chanceRange(n, 0.2, 0.95);
        QCOMPARE(range.lo, lo);
        QCOMPARE(range.hi, hi);
        // The chart tells a point outside the range from its own tails, without the search.
        for (qint64 x = 0; x <= n; ++x)
            QVERIFY2(report::outsideChanceRange(n, x, 0.2, 0.95) == (x < lo || x > hi),
                     qPrintable(QString::number(x)));
    }
};

QTEST_GUILESS_MAIN(TestBinomial)
#include "tst_binomial.moc"
