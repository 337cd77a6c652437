// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing from the clock-seeded generator, and turning the cards face up and face down.
#include "support/GameDriver.h"

#include "app/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "game/Unit4.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"

#include <QTimeZone>
#include <ctime>
#include <QtTest>

using namespace GameDriver;

namespace {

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

} // namespace

class DealingTest : public QObject
{
    Q_OBJECT

private slots:
    // Away from UTC, so that a seed taken from local time would show.
    void initTestCase()
    {
        qputenv("TZ", "XST-5");
        tzset();
    }

    void cleanup() { Clock::release(); }

    // Expected cards worked out independently from the generator's formula:
    // state = state * 134775813 + 1 (mod 2^32), card = (state * 5) >> 32,
    // the seed being the milliseconds since midnight UTC.
    void cardsForAFixedClock_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("midnight, seed 0")
                << utc(2001, 3, 12, 0, 0, 0, 0) << QList<int>{ 0, 0, 4, 1, 1 };
        QTest::newRow("14:03:27.123, seed 50607123")
                << utc(2026, 12, 15, 14, 3, 27, 123) << QList<int>{ 2, 1, 4, 2, 4 };
        QTest::newRow("same instant given as 15:03:27.123 +01:00")
                << QDateTime(QDate(2026, 12, 15), QTime(15, 3, 27, 123), QTimeZone(3600))
                << QList<int>{ 2, 1, 4, 2, 4 };
        QTest::newRow("last millisecond of the day, seed 86399999")
                << utc(2020, 2, 29, 23, 59, 59, 999) << QList<int>{ 3, 4, 1, 1, 0 };
        QTest::newRow("09:30:00.001, seed 34200001")
                << utc(2026, 6, 1, 9, 30, 0, 1) << QList<int>{ 4, 2, 3, 3, 2 };
    }

    void cardsForAFixedClock()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QList<int>, cards);
        Clock::freezeAt(instant);
        ProgramFixture program; // the game window deals spread 1 as it is created
        const auto dealt = dealtCards();
        QCOMPARE(QList<int>(dealt.begin(), dealt.end()), cards);
        QCOMPARE(Form1->SpreadNo, 1);

        // Reseeded at every deal: the same millisecond deals the same spread again.
        DealSpread();
        const auto again = dealtCards();
        QCOMPARE(QList<int>(again.begin(), again.end()), cards);
        QCOMPARE(Form1->SpreadNo, 2);
        QCOMPARE(Form2->Label7->caption(), QStringLiteral("2"));
    }

    void dealtSymbolsAreUniform()
    {
        ProgramFixture program;
        constexpr int deals = 20000;
        QList<QList<int>> byPosition(5, QList<int>(5, 0));
        QList<int> neighbours(25, 0); // card k followed by card k + 1
        for (int i = 0; i < deals; ++i) {
            const int msecs = (i * 4321 + 17) % 86'400'000;
            Clock::freezeAt(QDateTime(QDate(2026, 12, 15), QTime::fromMSecsSinceStartOfDay(msecs),
                                      QTimeZone::utc()));
            DealSpread();
            const auto cards = dealtCards();
            for (int k = 0; k < 5; ++k) {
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

    void dealingLeavesPicturesGuessesAndScores()
    {
        ProgramFixture program;
        Form2->Show();
        guessWithHits(2);
        QVERIFY(reveal().isEmpty());
        const QStringList guesses = guessCaptions();
        const QImage shown = Form2->Image1->picture().toImage();
        DealSpread();
        QCOMPARE(Form2->Label7->caption(), QStringLiteral("2"));
        QCOMPARE(guessCaptions(), guesses);
        QCOMPARE(Form2->Image1->picture().toImage(), shown);
        QCOMPARE(Form2->Label16->caption(), QStringLiteral("40 %"));
        QCOMPARE(Form2->Label17->caption(), QStringLiteral("40 %"));
    }

    void cardsTurnFaceUpAndDown()
    {
        ProgramFixture program;
        // Six different pictures in the store, so a mix-up shows.
        QList<QImage> store;
        for (TImage *image : { Form3->Image1, Form3->Image2, Form3->Image3, Form3->Image4,
                               Form3->Image5, Form3->Image6 }) {
            QVERIFY(!image->picture().isNull());
            QVERIFY(!store.contains(image->picture().toImage()));
            store.append(image->picture().toImage());
        }

        setDealtCards({ 4, 3, 2, 1, 0 });
        ShowCards();
        QVERIFY(showsDealtFaces());
        QCOMPARE(Form2->Image1->picture().cacheKey(), Form3->Image5->picture().cacheKey());

        TurnCardsFaceDown();
        QVERIFY(showsBacks());

        // A code outside 0 to 4 leaves its card as it was.
        setDealtCards({ 0, 1, 7, 3, 4 });
        ShowCards();
        QCOMPARE(Form2->Image3->picture().toImage(), Form3->Image6->picture().toImage());
        QCOMPARE(Form2->Image5->picture().toImage(), storeFace(4).toImage());
    }
};

QTEST_MAIN(DealingTest)
#include "tst_dealing.moc"
