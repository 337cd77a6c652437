// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"
#include "game/Symbols.h"
#include "platform/runtime/Clock.h"

#include <QTest>

#include <array>
#include <cstdint>

namespace {

// A clock that gives the next millisecond of one day at every reading.
class MillisecondClock final : public Clock
{
public:
    QDateTime nowUtc() const override
    {
        return QDateTime::fromMSecsSinceEpoch(m_day + m_next++, Qt::UTC);
    }

private:
    qint64 m_day = QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    mutable qint64 m_next = 0;
};

constexpr qint64 seedsOfADay = 86'400'000;
constexpr int cards = GameModel::kCards;
constexpr int symbols = Symbols::kCount;

// Pearson's chi-square of counts against equal shares of `total`.
double chiSquare(const qint64 *counts, int cells, qint64 total, const double *shares)
{
    double sum = 0;
    for (int i = 0; i < cells; ++i) {
        const double expected = static_cast<double>(total) * shares[i];
        const double off = static_cast<double>(counts[i]) - expected;
        sum += off * off / expected;
    }
    return sum;
}

} // namespace

// Every spread the game can deal: it seeds its generator from the millisecond of the day at
// every deal, so the 86,400,000 seeds of a day are all the spreads there are, each as likely as
// the moment the player asks for it. A fair deal gives each card each symbol a fifth of the
// time, each pair of cards each pair of symbols a 25th, and a fixed guess hits as the binomial
// with p = 1/5 says.
class TestDealing : public QObject
{
    Q_OBJECT

private slots:
    void everySeedOfADayDealsFairly()
    {
        MillisecondClock clock;
        GameModel model(clock);
        std::array<std::array<qint64, symbols>, cards> bySymbol{};
        std::array<std::array<std::array<qint64, symbols * symbols>, cards>, cards> byPair{};
        std::array<qint64, cards + 1> hitsOfGuess{}; // guessing Square, Circle, Cross, Waves, Star
        for (qint64 seed = 0; seed < seedsOfADay; ++seed) {
            model.deal();
            const auto &dealt = model.cards();
            int hits = 0;
            for (int i = 0; i < cards; ++i) {
                ++bySymbol[i][dealt[i]];
                hits += dealt[i] == i ? 1 : 0;
                for (int j = i + 1; j < cards; ++j)
                    ++byPair[i][j][dealt[i] * symbols + dealt[j]];
            }
            ++hitsOfGuess[hits];
        }

        // 4 degrees of freedom for a card, 24 for a pair, 5 for the hits: the chance that a
        // fair deal's figure lies beyond these is 0.1 %.
        const std::array<double, symbols> fifth{ 0.2, 0.2, 0.2, 0.2, 0.2 };
        std::array<double, symbols * symbols> twentyFifth{};
        twentyFifth.fill(0.04);
        double worstCard = 0, worstPair = 0;
        qint64 farthestCard = 0; // from 17,280,000, a fifth of the day
        for (int i = 0; i < cards; ++i) {
            for (const qint64 count : bySymbol[i])
                farthestCard = std::max(farthestCard, std::abs(count - seedsOfADay / symbols));
            worstCard = std::max(worstCard,
                                 chiSquare(bySymbol[i].data(), symbols, seedsOfADay, fifth.data()));
            for (int j = i + 1; j < cards; ++j)
                worstPair = std::max(worstPair,
                                     chiSquare(byPair[i][j].data(), symbols * symbols, seedsOfADay,
                                               twentyFifth.data()));
        }
        // C(5, k) 4^(5-k) / 5^5
        const std::array<double, cards + 1> binomial{ 1024.0 / 3125, 1280.0 / 3125, 640.0 / 3125,
                                                      160.0 / 3125,  20.0 / 3125,   1.0 / 3125 };
        const double hits = chiSquare(hitsOfGuess.data(), cards + 1, seedsOfADay, binomial.data());
        QString counts;
        for (const qint64 count : hitsOfGuess)
            counts += QStringLiteral(" %1").arg(count);
        qInfo("chi-square: worst card %.4f (at most %lld from a fifth), worst pair %.4f, hits "
              "%.4f; hits 0 to 5:%s",
              worstCard, static_cast<long long>(farthestCard), worstPair, hits, qPrintable(counts));
        QVERIFY2(worstCard < 18.467, qPrintable(QString::number(worstCard)));
        QVERIFY2(worstPair < 51.179, qPrintable(QString::number(worstPair)));
        QVERIFY2(hits < 20.515, qPrintable(QString::number(hits)));
    }
};

QTEST_GUILESS_MAIN(TestDealing)
#include "tst_dealing.moc"
