// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game model on its own, without a window: dealing from the clock-seeded generator,
// guessing, revealing and scoring, and the resets.
#include "game/GameModel.h"
#include "platform/runtime/PlatformError.h"
#include "support/TestClock.h"

#include <QTimeZone>
#include <QtTest>
#include <ctime>

namespace {

using Cards = std::array<std::int32_t, 5>;

QDateTime utc(int year, int month, int day, int h, int m, int s, int ms)
{
    return QDateTime(QDate(year, month, day), QTime(h, m, s, ms), QTimeZone::utc());
}

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const QList<int> &counts)
{
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// A model as the program has it once started: spread 1 dealt, "New spread" off.
void startUp(GameModel &model, const Cards &cards = { 0, 1, 2, 3, 4 })
{
    model.setNewSpreadEnabled(false);
    model.deal();
    model.setCards(cards);
}

// Guesses that get the first `hits` cards right and the rest wrong.
void guessWithHits(GameModel &model, int hits)
{
    for (int k = 0; k < 5; ++k) {
        const std::int32_t card = model.cards()[static_cast<size_t>(k)];
        model.guess(k, k < hits ? card : (card + 1) % 5);
    }
}

} // namespace

class GameModelTest : public QObject
{
    Q_OBJECT

    TestClock m_clock;

private slots:
    // Away from UTC, so that a seed taken from local time would show.
    void initTestCase()
    {
        qputenv("TZ", "XST-5");
        tzset();
    }

    // Expected cards worked out independently from the generator's formula:
    // state = state * 134775813 + 1 (mod 2^32), card = (state * 5) >> 32,
    // the seed being the milliseconds since midnight UTC.
    void dealsFromTheClock_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QList<int>>("cards");
        // clang-format off
        QTest::newRow("midnight, seed 0")                 << utc(2001, 3, 12, 0, 0, 0, 0)       << QList<int>{ 0, 0, 4, 1, 1 };
        QTest::newRow("14:03:27.123, seed 50607123")      << utc(2026, 12, 15, 14, 3, 27, 123)  << QList<int>{ 2, 1, 4, 2, 4 };
        QTest::newRow("the same instant at +01:00")       << QDateTime(QDate(2026, 12, 15), QTime(15, 3, 27, 123), QTimeZone(3600))
                                                                                                << QList<int>{ 2, 1, 4, 2, 4 };
        QTest::newRow("last millisecond, seed 86399999")  << utc(2020, 2, 29, 23, 59, 59, 999)  << QList<int>{ 3, 4, 1, 1, 0 };
        QTest::newRow("09:30:00.001, seed 34200001")      << utc(2026, 6, 1, 9, 30, 0, 1)       << QList<int>{ 4, 2, 3, 3, 2 };
        // clang-format on
    }

    void dealsFromTheClock()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QList<int>, cards);
        m_clock.freezeAt(instant);
        GameModel model(m_clock);
        QCOMPARE(model.spreadNumber(), 1); // nothing dealt yet, and the board reads 1
        QCOMPARE(model.rawSpreadNumber(), 0);
        model.deal();
        QCOMPARE(QList<int>(model.cards().begin(), model.cards().end()), cards);
        QCOMPARE(model.rawSpreadNumber(), 1);

        // Reseeded at every deal: the same millisecond deals the same spread again, and
        // dealing leaves guesses, scores and pictures alone.
        model.guess(0, 3);
        model.deal();
        QCOMPARE(QList<int>(model.cards().begin(), model.cards().end()), cards);
        QCOMPARE(model.spreadNumber(), 2);
        QCOMPARE(model.guesses()[0], GameModel::Guess(3));
        QVERIFY(!model.cardsFaceUp());
    }

    void dealtSymbolsAreUniform()
    {
        GameModel model(m_clock);
        constexpr int deals = 20000;
        QList<QList<int>> byPosition(5, QList<int>(5, 0));
        QList<int> neighbours(25, 0); // card k followed by card k + 1
        for (int i = 0; i < deals; ++i) {
            const int msecs = (i * 4321 + 17) % 86'400'000;
            m_clock.freezeAt(QDateTime(QDate(2026, 12, 15), QTime::fromMSecsSinceStartOfDay(msecs),
                                       QTimeZone::utc()));
            model.deal();
            const auto &cards = model.cards();
            for (size_t k = 0; k < 5; ++k) {
                QVERIFY(cards[k] >= 0 && cards[k] < 5);
                ++byPosition[k][cards[k]];
                if (k < 4)
                    ++neighbours[5 * cards[k] + cards[k + 1]];
            }
        }
        // Critical values at p = 0.001: 18.47 for 4 degrees of freedom, 51.18 for 24.
        for (int k = 0; k < 5; ++k)
            QVERIFY2(chiSquare(byPosition[k]) < 18.47, qPrintable(QString::number(k + 1)));
        QVERIFY(chiSquare(neighbours) < 51.18);
    }

    // Spreads of a session, revealed one after the other: the spread's score, the totals and
    // the overall score (multiplied first, remainder dropped).
    void scoresASession_data()
    {
        QTest::addColumn<QList<int>>("hitsPerSpread");
        QTest::addColumn<int>("spreadPercent");
        QTest::addColumn<int>("hitsTotal");
        QTest::addColumn<int>("cardsTotal");
        QTest::addColumn<int>("overallPercent");
        // clang-format off
        QTest::newRow("all right at once")  << QList<int>{ 5 }          << 100 << 5  << 5  << 100;
        QTest::newRow("none right")         << QList<int>{ 0 }          << 0   << 0  << 5  << 0;
        QTest::newRow("2 then 0")           << QList<int>{ 2, 0 }       << 0   << 2  << 10 << 20;
        QTest::newRow("7 in 15 gives 46")   << QList<int>{ 3, 2, 2 }    << 40  << 7  << 15 << 46;
        QTest::newRow("1 in 15 gives 6")    << QList<int>{ 0, 1, 0 }    << 0   << 1  << 15 << 6;
        QTest::newRow("19 in 20 gives 95")  << QList<int>{ 5, 5, 4, 5 } << 100 << 19 << 20 << 95;
        // clang-format on
    }

    void scoresASession()
    {
        QFETCH(QList<int>, hitsPerSpread);
        GameModel model(m_clock);
        startUp(model, { 4, 4, 0, 2, 4 }); // repeated symbols score card by card
        for (qsizetype i = 0; i < hitsPerSpread.size(); ++i) {
            if (i > 0) {
                model.newSpread();
                model.setCards({ 1, 3, 3, 0, 2 });
            }
            guessWithHits(model, hitsPerSpread[i]);
            const GameModel::RevealOutcome outcome = model.reveal();
            QVERIFY(outcome.scored);
            QCOMPARE(model.spreadHits(), hitsPerSpread[i]);
            QVERIFY(model.cardsFaceUp());
            QVERIFY(!model.revealEnabled());
            QVERIFY(model.newSpreadEnabled());
        }
        QTEST(model.spreadPercent(), "spreadPercent");
        QTEST(model.hitsTotal(), "hitsTotal");
        QTEST(model.cardsTotal(), "cardsTotal");
        QTEST(model.overallPercent(), "overallPercent");
        QCOMPARE(model.spreadNumber(), hitsPerSpread.size());
    }

    // Only the first card without a guess is named, and a refused reveal changes nothing.
    void refusesAMissingGuess_data()
    {
        QTest::addColumn<QList<int>>("guessedCards");
        QTest::addColumn<int>("missingCard");
        // clang-format off
        QTest::newRow("none guessed")       << QList<int>{}               << 1;
        QTest::newRow("all but the first")  << QList<int>{ 1, 2, 3, 4 }   << 1;
        QTest::newRow("1, 2 and 4")         << QList<int>{ 0, 1, 3 }      << 3;
        QTest::newRow("1 to 4")             << QList<int>{ 0, 1, 2, 3 }   << 5;
        // clang-format on
    }

    void refusesAMissingGuess()
    {
        QFETCH(QList<int>, guessedCards);
        GameModel model(m_clock);
        startUp(model);
        for (int card : guessedCards)
            model.guess(card, 2);
        const auto guesses = model.guesses();
        const GameModel::RevealOutcome outcome = model.reveal();
        QVERIFY(!outcome.scored);
        QTEST(outcome.missingGuessCard, "missingCard");
        QCOMPARE(model.guesses(), guesses);
        QCOMPARE(model.hitsTotal(), 0);
        QCOMPARE(model.cardsTotal(), 0);
        QVERIFY(model.revealEnabled());
        QVERIFY(!model.newSpreadEnabled());
        QVERIFY(!model.cardsFaceUp());
    }

    // After Exit or New session gave "Reveal cards" back, a scored spread is not counted again.
    void countsASpreadOnce()
    {
        GameModel model(m_clock);
        startUp(model);
        guessWithHits(model, 3);
        const QSignalSpy scored(&model, &GameModel::scored);
        QVERIFY(model.reveal().scored);
        QCOMPARE(scored.count(), 1);
        model.startGuessing();
        const GameModel::RevealOutcome again = model.reveal();
        QVERIFY(!again.scored);
        QCOMPARE(scored.count(), 1);
        QCOMPARE(again.missingGuessCard, 0);
        QCOMPARE(model.hitsTotal(), 3);
        QCOMPARE(model.cardsTotal(), 5);
        QVERIFY(!model.revealEnabled());
        QVERIFY(model.newSpreadEnabled());
    }

    // With no spread dealt, the card total is 0: the division fails after the spread's hits
    // and the totals were taken, and the error reaches the caller; the change is still announced.
    void divisionByZeroKeepsWhatWasDone()
    {
        GameModel model(m_clock); // the start-up deal was skipped
        guessWithHits(model, 2);
        const QSignalSpy announced(&model, &GameModel::changed);
        const QSignalSpy scored(&model, &GameModel::scored);
        try {
            model.reveal();
            QFAIL("no error");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Division by zero"));
        }
        QCOMPARE(announced.count(), 1);
        QCOMPARE(scored.count(), 0);
        QCOMPARE(model.spreadPercent(), 40);
        QCOMPARE(model.hitsTotal(), 2);
        QCOMPARE(model.cardsTotal(), 0);
        QCOMPARE(model.overallPercent(), 0);
        QVERIFY(model.revealEnabled());
        QVERIFY(!model.cardsFaceUp());
    }

    void newSpreadKeepsTheSession()
    {
        GameModel model(m_clock);
        startUp(model);
        guessWithHits(model, 4);
        QVERIFY(model.reveal().scored);
        model.newSpread();
        QCOMPARE(model.spreadNumber(), 2);
        QCOMPARE(model.spreadPercent(), 0);
        QCOMPARE(model.overallPercent(), 80);
        QCOMPARE(model.hitsTotal(), 4);
        QVERIFY(std::all_of(model.guesses().begin(), model.guesses().end(),
                            [](const GameModel::Guess &g) { return !g; }));
        QVERIFY(!model.cardsFaceUp());
        QVERIFY(model.revealEnabled());
        QVERIFY(!model.newSpreadEnabled());
        QVERIFY(!model.spreadScored());
    }

    // A reset starts a clean session at spread 1 and leaves the name and the buttons;
    // clearing the totals leaves the scores shown.
    void resetsAndClears()
    {
        GameModel model(m_clock);
        startUp(model);
        model.setPlayerName(QStringLiteral("Anna"));
        guessWithHits(model, 5);
        QVERIFY(model.reveal().scored);
        model.newSpread();
        model.newSpread();

        model.clearTotals();
        QCOMPARE(model.hitsTotal(), 0);
        QCOMPARE(model.cardsTotal(), 0);
        QCOMPARE(model.overallPercent(), 100);

        guessWithHits(model, 1);
        model.resetSession();
        QCOMPARE(model.spreadNumber(), 1);
        QCOMPARE(model.spreadPercent(), 0);
        QCOMPARE(model.overallPercent(), 0);
        QCOMPARE(model.hitsTotal(), 0);
        QCOMPARE(model.cardsTotal(), 0);
        QVERIFY(!model.guesses()[0]);
        QVERIFY(!model.cardsFaceUp());
        QCOMPARE(model.playerName(), QStringLiteral("Anna"));
        QVERIFY(model.revealEnabled());
        QVERIFY(!model.newSpreadEnabled());
    }
};

QTEST_GUILESS_MAIN(GameModelTest)
#include "tst_gamemodel.moc"
