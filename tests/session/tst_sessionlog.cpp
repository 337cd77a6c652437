// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session log's closing block, written after spreads played in the game window.
#include "support/GameDriver.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Regional.h"
#include "platform/widgets/HandlerGuard.h"
#include "session/SessionLog.h"
#include "support/ProgramWindows.h"

#include <QFile>
#include <QtTest>

using namespace GameDriver;

class SessionLogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::release(); }

    void closingBlock_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QByteArray>("spreadLines");
        QTest::addColumn<QString>("overall");
        // clang-format off
        QTest::newRow("two spreads")         << "Anna" << QList<int>{ 2, 1 } << 1 << QByteArray("1 Score: 40 %\r\n2 Score: 20 %\r\n") << "30 %";
        QTest::newRow("no spread revealed")  << "Bo"   << QList<int>{}       << 1 << QByteArray()                                     << "0 %";
        QTest::newRow("saved twice")         << "Anna" << QList<int>{ 5 }    << 2 << QByteArray("1 Score: 100 %\r\n")                 << "100 %";
        // clang-format on
    }

    void closingBlock()
    {
        QFETCH(QString, player);
        QFETCH(QList<int>, hits);
        QFETCH(int, saves);
        QFETCH(QByteArray, spreadLines);
        QFETCH(QString, overall);
        ProgramFixture program;
        gameWindow().showInFront();
        game().setPlayerName(player);
        for (int spread = 0; spread < hits.size(); ++spread) {
            if (spread > 0)
                click(gameWindow().newSpreadButton);
            guessWithHits(hits[spread]);
            QVERIFY(reveal().isEmpty());
        }
        const QDateTime instant(QDate(2001, 3, 12), QTime(14, 3, 27));
        Clock::freezeAt(instant);
        for (int i = 0; i < saves; ++i)
            SessionLog::appendClosingBlock(game());

        const QByteArray block = "\r\n" + player.toLocal8Bit() + " has scored "
                + overall.toLocal8Bit()
                + " overall. Time: " + Regional::longTime(instant).toLocal8Bit() + ". Date "
                + Regional::shortDate(instant).toLocal8Bit()
                + ".\r\n\r\nPrintet by Clairdeck 1.0.\r\n";
        QCOMPARE(fileBytes(SessionLog::kFileName), spreadLines + block.repeated(saves));
    }

    void closingBlockNeedsTheLog()
    {
        ProgramFixture program;
        QVERIFY(QFile::remove(SessionLog::kFileName));
        const QList<SeenBox> boxes = answerMessageBoxes(
                [] { runGuarded([] { SessionLog::appendClosingBlock(game()); }); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File not found."));
        QVERIFY(!QFile::exists(SessionLog::kFileName));
    }
};

QTEST_MAIN(SessionLogTest)
#include "tst_sessionlog.moc"
