// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game saves is what the chance report reads: sessions played through the windows,
// saved, then read by the report's reader.
#include "report/reading/SessionParser.h"
#include "support/Player.h"
#include "support/ProgramWindows.h"

#include <QtTest>

namespace {

// Exit, Yes, name, Save, starting from the game window. The field is selected first so that typing
// replaces what it holds. The save must raise no message box. A failed QVERIFY returns only from
// this helper, so the test itself goes on to read the file.
void saveSessionAs(const QString &name)
{
    clickOn(button(gameWindow(), "exitButton"));
    clickOn(button(saveQuestion(), "yesButton"));
    edit(saveSessionWindow(), "sessionNameEdit")->selectAll();
    typeInto(edit(saveSessionWindow(), "sessionNameEdit"), name);
    QVERIFY(answerMessageBoxes([] {
                clickOn(button(saveSessionWindow(), "saveButton"));
            }).isEmpty());
}

} // namespace

class RoundTripTest : public QObject
{
    Q_OBJECT

private slots:

    void reportReadsWhatTheGameSaved_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QList<int>>("hitsPerSpread");
        // clang-format off
        QTest::newRow("two spreads")                   << "Anna"                  << QList<int>{ 2, 1 };
        QTest::newRow("nothing revealed")              << "Bo"                    << QList<int>{};
        // Holds the words "has scored", which the game's own closing line also uses, and a %1 that
        // must not be filled in.
        QTest::newRow("a name that reads like a line") << "Kim has scored 5 %1"   << QList<int>{ 5, 0, 3 };
        QTest::newRow("a name outside ASCII")          << "Søren Ødegård"         << QList<int>{ 4 };
        // clang-format on
    }

    void reportReadsWhatTheGameSaved()
    {
        QFETCH(QString, player);
        QFETCH(QList<int>, hitsPerSpread);
        // The clock stands still during the play and the save, so the time and date read back can
        // be compared exactly.
        const QDateTime instant(QDate(2026, 12, 15), QTime(14, 3, 27));
        ProgramFixture program([&instant] { services().clock.freezeAt(instant); });
        startSessionAs(player);
        qint64 hits = 0;
        for (qsizetype i = 0; i < hitsPerSpread.size(); ++i) {
            // A new session already has its first spread, so the button is pressed only between
            // spreads. With an empty list the session is saved without a reveal, and the report
            // must count 0 spreads and 0 hits.
            if (i > 0)
                clickOn(button(gameWindow(), "newSpreadButton"));
            QVERIFY(answerMessageBoxes([&] { playSpread(hitsPerSpread[i]); }).isEmpty());
            hits += hitsPerSpread[i];
        }
        saveSessionAs(QStringLiteral("round"));

        const report::ParsedFile parsed = report::parseSessionFile(
                fileBytes(QStringLiteral("round.txt")), QStringLiteral("round.txt"));
        QVERIFY(!parsed.rejected);
        QVERIFY(parsed.problems.isEmpty());
        QCOMPARE(parsed.sessions.size(), 1);
        const report::SavedSession &session = parsed.sessions[0];
        QCOMPARE(session.player, player);
        QCOMPARE(session.spreads, hitsPerSpread.size());
        QCOMPARE(session.hits, hits);
        QCOMPARE(session.time, services().regional.longTime(instant));
        QCOMPARE(session.date, services().regional.shortDate(instant));
    }
};

QTEST_MAIN(RoundTripTest)
#include "tst_roundtrip.moc"
