// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session and its log without any window: the line of every scored spread, the closing
// block written when the session is saved, and the saved file, complete or not there, with the
// log as it was after a failure. Each test keeps the session's files in a temporary folder of
// its own; the process's current folder is never changed.
#include "game/GameModel.h"
#include "session/Session.h"
#include "support/FixedRegional.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A session of its own, its files in a temporary folder, its clock stopped at 14:03:27 on
// 12 March 2001, its formats fixed.
struct SessionUnderTest
{
    QTemporaryDir folder;
    TestClock clock;
    RegionalSettings regional = fixedRegional();
    GameModel game{ clock };
    Session session{ game, clock, regional, { folder.path(), QStringLiteral("mid.cdk") } };

    SessionUnderTest()
    {
        clock.freezeAt(QDateTime(QDate(2001, 3, 12), QTime(14, 3, 27)));
        session.startLog();
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    QByteArray bytes(const QString &name) const { return fileBytes(path(name)); }

    // One spread dealt as `cards`, guessed with `hits` right, revealed.
    void play(const std::array<std::int32_t, 5> &cards, int hits)
    {
        if (game.spreadScored())
            game.newSpread();
        game.setCards(cards);
        for (int card = 0; card < GameModel::kCards; ++card)
            game.guess(card, card < hits ? cards[card] : (cards[card] + 1) % 5);
        game.reveal();
    }

    // A failed save names the file it could not write and leaves the log as it was.
    QString failedSave(const QString &sessionName)
    {
        const QByteArray logBefore = bytes(QStringLiteral("mid.cdk"));
        const QString message = failureOf([&] { session.saveAs(sessionName); });
        if (bytes(QStringLiteral("mid.cdk")) != logBefore)
            return QStringLiteral("the log was changed");
        return message;
    }
};

} // namespace

class SessionLogTest : public QObject
{
    Q_OBJECT

private slots:
    // The road of one session: a name, two spreads guessed and revealed, saved as "Road".
    void aWholeSession()
    {
        SessionUnderTest test;
        test.game.setPlayerName(QStringLiteral("Anna"));
        test.session.start();
        test.play({ 2, 1, 4, 4, 4 }, 2);
        test.play({ 0, 3, 3, 1, 2 }, 1);
        test.session.saveAs(QStringLiteral("Road"));
        const QByteArray saved =
                "1 Score: 40 %\r\n"
                "2 Score: 20 %\r\n"
                "\r\n"
                "Anna has scored 30 % overall. Time: 14:03:27. Date 12.03.2001.\r\n"
                "\r\n"
                "Printet by Clairdeck 1.0.\r\n";
        QCOMPARE(test.bytes(QStringLiteral("Road.txt")), saved);
        QCOMPARE(test.bytes(QStringLiteral("mid.cdk")), saved);
        QCOMPARE(QDir(test.folder.path()).entryList(QDir::Files),
                 QStringList({ QStringLiteral("mid.cdk"), QStringLiteral("Road.txt") }));
        // Saving starts again without a name; the log stays until the next session starts.
        QCOMPARE(test.game.playerName(), QString());
        test.game.setPlayerName(QStringLiteral("Bo"));
        test.session.start();
        QCOMPARE(test.bytes(QStringLiteral("mid.cdk")), QByteArray(""));
    }

    void closingBlock_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray end = " overall. Time: 14:03:27. Date 12.03.2001.\r\n\r\n"
                               "Printet by Clairdeck 1.0.\r\n";
        // clang-format off
        QTest::newRow("no spread revealed") << "Bo"   << QList<int>{}  << 1 << "\r\nBo has scored 0 %" + end;
        QTest::newRow("one spread")         << "Cy"   << QList<int>{ 1 } << 1 << "1 Score: 20 %\r\n\r\nCy has scored 20 %" + end;
        // Saving starts the game again without a name; the log keeps what it held.
        QTest::newRow("saved twice")        << "Anna" << QList<int>{ 5 } << 2 << "1 Score: 100 %\r\n\r\nAnna has scored 100 %" + end + "\r\n has scored 0 %" + end;
        // clang-format on
    }

    void closingBlock()
    {
        QFETCH(QString, player);
        QFETCH(QList<int>, hits);
        QFETCH(int, saves);
        QFETCH(QByteArray, saved);
        SessionUnderTest test;
        test.game.setPlayerName(player);
        test.session.start();
        for (int spreadHits : hits)
            test.play({ 0, 1, 2, 3, 4 }, spreadHits);
        for (int i = 0; i < saves; ++i)
            test.session.saveAs(QStringLiteral("saved%1").arg(i));
        QCOMPARE(test.bytes(QStringLiteral("saved%1.txt").arg(saves - 1)), saved);
        QCOMPARE(test.bytes(QStringLiteral("mid.cdk")), saved);
    }

    void closingBlockNeedsTheLog()
    {
        SessionUnderTest test;
        QVERIFY(QFile::remove(test.path(QStringLiteral("mid.cdk"))));
        QCOMPARE(failureOf([&] { test.session.saveAs(QStringLiteral("s")); }),
                 QStringLiteral("File not found"));
        QVERIFY(!QFile::exists(test.path(QStringLiteral("mid.cdk"))));
        QVERIFY(!QFile::exists(test.path(QStringLiteral("s.txt"))));
    }

    void savedUnder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        // clang-format off
        QTest::newRow("saved")                            << "anna"       << true;
        QTest::newRow("not saved")                        << "bert"       << false;
        QTest::newRow("a folder of that name")            << "folder"     << false;
        QTest::newRow("star")                             << "an*"        << true;
        QTest::newRow("question mark")                    << "ann?"       << true;
        QTest::newRow("star over everything")             << "*"          << true;
        QTest::newRow("wildcard matching only a folder")  << "fold*"      << false;
        QTest::newRow("no match")                         << "x*"         << false;
        QTest::newRow("too short for ?")                  << "anna?"      << false;
        QTest::newRow("subfolder")                        << "sub/carl"   << true;
        QTest::newRow("wildcard in subfolder")            << "sub/c*"     << true;
        QTest::newRow("missing folder")                   << "nowhere/*"  << false;
        QTest::newRow("empty")                            << ""           << false;
        QTest::newRow("brackets are plain")               << "[a]*"       << false;
        QTest::newRow("star against a star in a name")    << "*x"         << true;
        QTest::newRow("name holding the wildcards")       << "b*?"        << true;
        // clang-format on
    }

    void savedUnder()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        SessionUnderTest test;
        writeFile(test.path(QStringLiteral("anna.txt")), "x");
#ifdef Q_OS_WIN
        // Windows allows no "*" or "?" in a file's name.
        if (name == QStringLiteral("*x") || name == QStringLiteral("b*?"))
            QSKIP("no file on Windows can be named with a wildcard");
#else
        writeFile(test.path(QStringLiteral("*x.txt")), "x");
        writeFile(test.path(QStringLiteral("b*?.txt")), "x");
#endif
        QDir folder(test.folder.path());
        folder.mkdir(QStringLiteral("folder.txt"));
        folder.mkdir(QStringLiteral("sub"));
        writeFile(test.path(QStringLiteral("sub/carl.txt")), "x");
        QCOMPARE(test.session.savedUnder(name), taken);
    }

    void savedFileReplacesAnOlderOneWhole()
    {
        SessionUnderTest test;
        writeFile(test.path(QStringLiteral("old.txt")), QByteArray(4000, 'x'));
        test.session.saveAs(QStringLiteral("old"));
        QCOMPARE(test.bytes(QStringLiteral("old.txt")), test.bytes(QStringLiteral("mid.cdk")));
        QCOMPARE(QDir(test.folder.path()).entryList(QDir::Files),
                 QStringList({ QStringLiteral("mid.cdk"), QStringLiteral("old.txt") }));
    }

    void saveFaults()
    {
        SessionUnderTest test;
        QDir folder(test.folder.path());
        folder.mkdir(QStringLiteral("folder.txt"));
        QCOMPARE(test.failedSave(QStringLiteral("nowhere/a")),
                 QStringLiteral("Cannot create file nowhere/a.txt"));
        QCOMPARE(test.failedSave(QStringLiteral("folder")),
                 QStringLiteral("Cannot create file folder.txt"));
        ImmutableFolder locked(test.path(QStringLiteral("locked")));
        if (locked.ok())
            QCOMPARE(test.failedSave(QStringLiteral("locked/s")),
                     QStringLiteral("Cannot create file locked/s.txt"));
        locked.release();
        // Nothing but the log and the folders, and no half-written leftovers.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({ QStringLiteral("folder.txt"), QStringLiteral("locked"),
                               QStringLiteral("mid.cdk") }));
    }

    // The message names the file as it is, also when its name holds "%1".
    void saveFaultsNameTheFile_data()
    {
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("plain") << "anna";
        QTest::newRow("%1")    << "a%1";
        QTest::newRow("%2")    << "%2";
        QTest::newRow("%L1")   << "%L1 b";
        QTest::newRow("%%")    << "c%%";
        QTest::newRow("%1 %2") << "%1 %2";
        // clang-format on
    }

    void saveFaultsNameTheFile()
    {
        QFETCH(QString, name);
        SessionUnderTest test;
        const QString unreachable = QStringLiteral("nowhere/") + name;
        QCOMPARE(test.failedSave(unreachable),
                 QStringLiteral("Cannot create file ") + unreachable + QStringLiteral(".txt"));
    }
};

QTEST_GUILESS_MAIN(SessionLogTest)
#include "tst_sessionlog.moc"
