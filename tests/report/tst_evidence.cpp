// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/ChanceEvidence.h"
#include "report/figures/ChanceStats.h"
#include "report/figures/HitRateRange.h"
#include "report/figures/LongRecord.h"

#include <QTest>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace {

report::ChanceEvidence played(const QList<int> &spreads)
{
    report::ChanceEvidence record;
    for (const int hits : spreads)
        record.addSpread(hits);
    return record;
}

} // namespace

// Reference values come from tests/report/reference_figures.py, which works in exact fractions
// (its header names the commands): `evidence` followed by a record's hits of each spread, and
// `range` followed by cards and hits, and for a million cards `closed` followed by cards and
// hits (its 1/value is p_anytime of a record that only rises; the record at chance below has its
// largest value after its first spread, all hits, which `evidence 5` gives).
class TestEvidence : public QObject
{
    Q_OBJECT

private slots:
    void martingaleAgainstExactFractions_data()
    {
        QTest::addColumn<QList<int>>("spreads");
        QTest::addColumn<double>("logEnd");
        QTest::addColumn<double>("logLargest");
        // clang-format off
        QTest::newRow("up, down, all, one")    << QList<int>{ 3, 2, 0, 5, 1 }             << 1.11835524449822  << 1.56609044227881;
        QTest::newRow("never a hit")           << QList<int>{ 0, 0, 0, 0 }                << 1.86874893212274  << 1.86874893212274;
        QTest::newRow("a good start, then no") << QList<int>{ 5, 5, 0, 0, 0, 0, 0, 0 }    << -0.273484386696111 << 9.58408069884226;
        QTest::newRow("exactly at chance")     << QList<int>{ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } << -0.351968221580478 << 0.0;
        QTest::newRow("22 in 50")              << QList<int>{ 3, 2, 3, 2, 2, 2, 2, 2, 2, 2 } << 4.09265790074483  << 4.09265790074483;
        QTest::newRow("one spread, all")       << QList<int>{ 5 }                          << 2.72768364793765  << 2.72768364793765;
        // clang-format on
    }

    void martingaleAgainstExactFractions()
    {
        QFETCH(QList<int>, spreads);
        QFETCH(double, logEnd);
        QFETCH(double, logLargest);
        const report::ChanceEvidence record = played(spreads);
        QVERIFY2(std::abs(record.logValue() - logEnd) < 1e-12,
                 qPrintable(QString::number(record.logValue(), 'g', 17)));
        QVERIFY2(std::abs(record.logLargest() - logLargest) < 1e-12,
                 qPrintable(QString::number(record.logLargest(), 'g', 17)));
        QCOMPARE(record.logAnytime(), -record.logLargest());
        // The value at the end depends on the totals alone, which the closed form takes.
        QVERIFY(std::abs(report::ChanceEvidence::logValueOf(record.cards(), record.hits()) - logEnd)
                < 1e-10);
    }

    // Spread by spread over records long enough to pass many rebases, the value stays the closed
    // form's, and the largest value is the largest of them.
    void longRecordsKeepTheClosedForm_data()
    {
        QTest::addColumn<int>("spreads");
        QTest::addColumn<int>("everyHit"); // one spread in this many all hits, the others none
        // clang-format off
        QTest::newRow("a million cards at chance")   << 200000 << 5;
        QTest::newRow("a million cards, all hits")   << 200000 << 1;
        QTest::newRow("a million cards, all misses") << 200000 << 0;
        QTest::newRow("good, then at chance")        << 20000  << -1;
        // clang-format on
    }

    void longRecordsKeepTheClosedForm()
    {
        QFETCH(int, spreads);
        QFETCH(int, everyHit);
        report::ChanceEvidence record;
        double largest = 0;
        for (int s = 0; s < spreads; ++s) {
            const int hits = everyHit > 0 ? (s % everyHit == 0 ? 5 : 0)
                    : everyHit == 0       ? 0
                                          : (s < 200 ? 2 : (s % 5 == 0 ? 5 : 0));
            record.addSpread(hits);
            if (s % 997 == 0 || s == spreads - 1) {
                const double exact =
                        report::ChanceEvidence::logValueOf(record.cards(), record.hits());
                QVERIFY2(std::abs(record.logValue() - exact)
                                 < 1e-9 * std::max(1.0, std::abs(exact)),
                         qPrintable(QStringLiteral("%1 against %2 after %3 spreads")
                                            .arg(record.logValue(), 0, 'g', 17)
                                            .arg(exact, 0, 'g', 17)
                                            .arg(s + 1)));
            }
            largest = std::max(largest, record.logValue());
        }
        QVERIFY(std::isfinite(record.logValue()) && std::isfinite(record.logLargest()));
        QVERIFY2(std::abs(record.logLargest() - largest) < 1e-9 * std::max(1.0, largest),
                 qPrintable(QString::number(record.logLargest(), 'g', 17)));
    }

    // Players at pure chance who stop as soon as the fixed-length figure looks unusual (or
    // rare): that figure then reads so far more often than its 5 % (0.1 %), while p_anytime
    // does not.
    void stoppingWhenAheadCannotMakeChanceLookUnusual_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("mostSpreads");
        QTest::addColumn<double>("fixedAtLeast"); // the share the fixed-length figure reaches
        // clang-format off
        QTest::newRow("unusual, 100 spreads")  << 0.05  << 100 << 0.15;
        QTest::newRow("rare, 400 spreads")     << 0.001 << 400 << 0.005;
        // clang-format on
    }

    void stoppingWhenAheadCannotMakeChanceLookUnusual()
    {
        QFETCH(double, level);
        QFETCH(int, mostSpreads);
        QFETCH(double, fixedAtLeast);
        constexpr int players = 10000;
        std::mt19937_64 draw(20261230);
        QHash<qint64, double> asFar; // by cards * 10000 + hits
        const auto logAsFar = [&](qint64 cards, qint64 hits) {
            const qint64 key = cards * 10000 + hits;
            auto it = asFar.constFind(key);
            if (it == asFar.constEnd())
                it = asFar.insert(key, report::chanceStats(cards, hits).logAsFar);
            return *it;
        };
        const double logLevel = std::log(level);
        int fixedShown = 0, anytimeShown = 0;
        for (int p = 0; p < players; ++p) {
            report::ChanceEvidence record;
            for (int s = 0; s < mostSpreads; ++s) {
                int hits = 0;
                for (int card = 0; card < 5; ++card)
                    hits += draw() % 5 == 0 ? 1 : 0;
                record.addSpread(hits);
                if (logAsFar(record.cards(), record.hits()) < logLevel)
                    break;
            }
            fixedShown += logAsFar(record.cards(), record.hits()) < logLevel ? 1 : 0;
            anytimeShown += record.logAnytime() <= logLevel ? 1 : 0;
        }
        const double fixedShare = static_cast<double>(fixedShown) / players;
        const double anytimeShare = static_cast<double>(anytimeShown) / players;
        qInfo("stopped at the first fixed-length figure below %g: %.2f %% below it by that figure, "
              "%.2f %% by p_anytime",
              level, 100 * fixedShare, 100 * anytimeShare);
        // Three standard errors of a share of `level` among 10,000 players.
        QVERIFY2(anytimeShare <= level + 3 * std::sqrt(level * (1 - level) / players),
                 qPrintable(QString::number(anytimeShare)));
        QVERIFY2(fixedShare > fixedAtLeast, qPrintable(QString::number(fixedShare)));
    }

    // A real gift is still found: a 30 % hit rate over 2,000 cards.
    void aThirtyPercentRecordIsFound()
    {
        report::ChanceEvidence record;
        for (int s = 0; s < 400; ++s)
            record.addSpread(s % 2 == 0 ? 1 : 2);
        QCOMPARE(record.hits(), qint64(600));
        QVERIFY2(record.logAnytime() < std::log(1e-6),
                 qPrintable(QString::number(std::exp(record.logAnytime()), 'g', 6)));
    }

    void rangesAgainstExactFractions_data()
    {
        QTest::addColumn<qint64>("cards");
        QTest::addColumn<qint64>("hits");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // clang-format off
        QTest::newRow("one spread, none")  << qint64(5)    << qint64(0)   << 0.0                << 0.521823750104982;
        QTest::newRow("one spread, all")   << qint64(5)    << qint64(5)   << 0.478176249895018  << 1.0;
        QTest::newRow("one spread, one")   << qint64(5)    << qint64(1)   << 0.0050507633794683 << 0.716417936118089;
        QTest::newRow("22 in 50")          << qint64(50)   << qint64(22)  << 0.299907220927544  << 0.587455877058327;
        QTest::newRow("at chance, 100")    << qint64(100)  << qint64(20)  << 0.126655552101956  << 0.291842689088628;
        QTest::newRow("62 in 250")         << qint64(250)  << qint64(62)  << 0.195743642812942  << 0.306338420810956;
        QTest::newRow("204 in 1,000")      << qint64(1000) << qint64(204) << 0.179425054364079  << 0.230330831760155;
        QTest::newRow("263 in 1,105")      << qint64(1105) << qint64(263) << 0.213171683285067  << 0.264249522946488;
        // clang-format on
    }

    void rangesAgainstExactFractions()
    {
        QFETCH(qint64, cards);
        QFETCH(qint64, hits);
        QFETCH(double, low);
        QFETCH(double, high);
        const report::RateRange range = report::hitRateRange(cards, hits);
        QVERIFY2(std::abs(range.low - low) < 1e-11 && std::abs(range.high - high) < 1e-11,
                 qPrintable(QStringLiteral("%1 to %2")
                                    .arg(range.low, 0, 'g', 15)
                                    .arg(range.high, 0, 'g', 15)));
    }

    // A million cards, all hits, none, or at chance: every figure finite and printable.
    void extremeRecordsStayFinite_data()
    {
        QTest::addColumn<int>("hitsOfSpread"); // every spread alike; -1 one spread in five all hits
        QTest::addColumn<QString>("evidence");
        QTest::addColumn<QString>("anytime");
        QTest::addColumn<QString>("rate");
        // clang-format off
        QTest::newRow("all hits")   << 5  << "1.6e+698959" << "6.1e-698960" << "100.0 % (100.0 to 100.0 %)";
        QTest::newRow("all misses") << 0  << "6.6e+96906"  << "1.5e-96907"  << "0.0 % (0.0 to 0.0 %)";
        QTest::newRow("at chance")  << -1 << "0.026"       << "0.0654"      << "20.0 % (19.9 to 20.1 %)";
        // clang-format on
    }

    void extremeRecordsStayFinite()
    {
        QFETCH(int, hitsOfSpread);
        QFETCH(QString, evidence);
        QFETCH(QString, anytime);
        QFETCH(QString, rate);
        report::ChanceEvidence record;
        for (int s = 0; s < 200000; ++s)
            record.addSpread(hitsOfSpread >= 0 ? hitsOfSpread : (s % 5 == 0 ? 5 : 0));
        const report::ChanceStats stats = report::chanceStats(record);
        for (const double figure :
             { stats.logEvidence, stats.logAnytime, stats.logAtLeast, stats.logAtMost,
               stats.logAsFar, stats.rate.low, stats.rate.high })
            QVERIFY(std::isfinite(figure));
        QCOMPARE(report::formatEvidence(stats.logEvidence), evidence);
        QCOMPARE(report::formatProbability(stats.logAnytime), anytime);
        QCOMPARE(report::rateWithRange(stats), rate);
        QVERIFY(!report::evidenceForData(stats.logEvidence).contains(QLatin1String("inf")));
        QVERIFY(!report::probabilityForData(stats.logAnytime).contains(QLatin1String("nan")));
    }

    // Everyone's record, its spreads worked out ahead in blocks by helpers, is the record taken
    // spread by spread, to the last bit: sessions that cross blocks, fill one exactly, or are
    // empty, with helpers on threads of their own or none.
    void aRecordWorkedOutAheadIsTheSameRecord_data()
    {
        QTest::addColumn<int>("helpers");
        QTest::newRow("no helper") << 0;
        QTest::newRow("one helper") << 1;
        QTest::newRow("three helpers") << 3;
    }

    void aRecordWorkedOutAheadIsTheSameRecord()
    {
        QFETCH(int, helpers);
        std::mt19937 generator(11);
        std::binomial_distribution<int> hits(5, 0.25);
        std::vector<report::SavedSession> sessions(40);
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            const int spreads = i == 3 ? 0 : i == 7 ? 4096 : int(generator() % 3000);
            for (int s = 0; s < spreads; ++s)
                sessions[i].addSpreadHits(hits(generator));
        }
        report::ChanceEvidence expected;
        QList<const report::SavedSession *> played;
        for (const report::SavedSession &session : sessions) {
            for (int s = 0; s < session.spreads; ++s)
                expected.addSpread(session.hitsOfSpread(s));
            played << &session;
        }

        report::LongRecord record(played);
        std::vector<std::thread> ahead;
        for (int h = 0; h < helpers; ++h)
            ahead.emplace_back([&record] { record.workAhead(); });
        record.takeInOrder();
        for (std::thread &helper : ahead)
            helper.join();
        QCOMPARE(record.evidence().cards(), expected.cards());
        QCOMPARE(record.evidence().hits(), expected.hits());
        QVERIFY(record.evidence().logValue() == expected.logValue());
        QVERIFY(record.evidence().logLargest() == expected.logLargest());
    }
};

QTEST_GUILESS_MAIN(TestEvidence)
#include "tst_evidence.moc"
