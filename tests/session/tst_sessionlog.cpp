// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session log's closing block, written when a session played in the game window is saved,
// and the saved file: complete or not there, the log as it was after a failure.
#include "support/GameDriver.h"

#include "platform/runtime/PlatformError.h"
#include "platform/widgets/HandlerGuard.h"
#include "session/Session.h"
#include "support/ProgramWindows.h"

#include <QFile>
#include <QtTest>

using namespace GameDriver;

namespace {

// A failed save names the file it could not write and leaves the log as it was.
QString failedSave(const QString &sessionName)
{
    const QByteArray logBefore = fileBytes(Session::kLogFileName);
    // Calls the session directly, without the session-name window, and returns the text of the
    // failure it raises. That text has no closing full stop, unlike the one in the message box.
    const QString message = failureOf([&sessionName] { windows().session().saveAs(sessionName); });
    // A changed log is reported in place of the message. No test expects this text, so the
    // caller's QCOMPARE fails and prints it; QCOMPARE itself cannot be used here because the
    // helper returns a value.
    if (fileBytes(Session::kLogFileName) != logBefore)
        return QStringLiteral("the log was changed");
    return message;
}

} // namespace

// These tests call Session directly and go through the game window only to play. There is no
// init(): each test makes the surroundings it needs, a whole program for saving or just a
// temporary folder for savedUnder().
class SessionLogTest : public QObject
{
    Q_OBJECT

private slots:
    void closingBlock_data()
    {
        QTest::addColumn<QString>("player");
        // One entry for each spread, giving the number of cards guessed right.
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QByteArray>("spreadLines");
        // The score in the first closing block, from all spreads together: 2 and 1 hits in 10
        // cards give 30 %.
        QTest::addColumn<QString>("overall");
        // clang-format off
        QTest::newRow("two spreads")         << "Anna" << QList<int>{ 2, 1 } << 1 << QByteArray("1 Score: 40 %\r\n2 Score: 20 %\r\n") << "30 %";
        // No cards have been counted yet; the score must come out as 0 % and the block is written
        // all the same.
        QTest::newRow("no spread revealed")  << "Bo"   << QList<int>{}       << 1 << QByteArray()                                     << "0 %";
        // Saving starts the game again without a name; the log keeps what it held.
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
            // The first spread is already on the table, so "New spread" is pressed only between
            // two spreads.
            if (spread > 0)
                click(button(gameWindow(), "newSpreadButton"));
            guessWithHits(hits[spread]);
            QVERIFY(reveal().isEmpty());
        }
        const QDateTime instant(QDate(2001, 3, 12), QTime(14, 3, 27));
        // Frozen only once the play is over, because the spread lines hold no time; it must be
        // done before the save, which writes the time into the block.
        services().clock.freezeAt(instant);
        // The files are saved0.txt and saved1.txt, two different names, so the first one can still
        // be read after the second save.
        for (int i = 0; i < saves; ++i)
            windows().session().saveAs(QStringLiteral("saved%1").arg(i));

        // Puts the block together without the session's code. The texts are turned into the local
        // 8-bit encoding, the one in which the log is written.
        const auto block = [&instant](const QString &name, const QString &score) {
            return "\r\n" + name.toLocal8Bit() + " has scored " + score.toLocal8Bit()
                    + " overall. Time: " + services().regional.longTime(instant).toLocal8Bit()
                    + ". Date " + services().regional.shortDate(instant).toLocal8Bit()
                    + ".\r\n\r\nPrintet by Clairdeck 1.0.\r\n";
        };
        QByteArray expected = spreadLines + block(player, overall);
        QCOMPARE(fileBytes(QStringLiteral("saved0.txt")), expected);
        if (saves == 2) {
            // The second block follows the first in the same log. For the last row, saved1.txt
            // holds the line of spread 1, Anna's block with 100 %, then a block starting with "
            // has scored 0 %", as the name is empty by then.
            expected += block(QString(), QStringLiteral("0 %"));
            QCOMPARE(fileBytes(QStringLiteral("saved1.txt")), expected);
        }
        // After each save the log equals the file just saved, so here it matches the last one.
        QCOMPARE(fileBytes(Session::kLogFileName), expected);
    }

    void closingBlockNeedsTheLog()
    {
        ProgramFixture program;
        QVERIFY(QFile::remove(Session::kLogFileName));
        // runGuarded() turns the failure into a message box, which is how a player would meet it.
        const QList<SeenBox> boxes = answerMessageBoxes(
                [] { runGuarded([] { windows().session().saveAs(QStringLiteral("s")); }); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File not found."));
        // A missing log must not be made anew by the save: the file would then hold a closing
        // block without its spreads. Neither the log nor s.txt may appear.
        QVERIFY(!QFile::exists(Session::kLogFileName));
        QVERIFY(!QFile::exists(QStringLiteral("s.txt")));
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
        // The ? stands for exactly one character, so "ann?" finds anna.txt, while "anna?" further
        // down asks for a fifth letter and finds nothing.
        QTest::newRow("question mark")                    << "ann?"       << true;
        QTest::newRow("star over everything")             << "*"          << true;
        QTest::newRow("wildcard matching only a folder")  << "fold*"      << false;
        QTest::newRow("no match")                         << "x*"         << false;
        QTest::newRow("too short for ?")                  << "anna?"      << false;
        QTest::newRow("subfolder")                        << "sub/carl"   << true;
        QTest::newRow("wildcard in subfolder")            << "sub/c*"     << true;
        // A folder that does not exist simply holds no saved session; the answer is false, not a
        // failure.
        QTest::newRow("missing folder")                   << "nowhere/*"  << false;
        QTest::newRow("empty")                            << ""           << false;
        // Only * and ? are wildcards. Read as a set of letters, "[a]*" would find anna.txt.
        QTest::newRow("brackets are plain")               << "[a]*"       << false;
        // The star in the pattern may also stand for a star in the file's name: "*x" finds the
        // file *x.txt.
        QTest::newRow("star against a star in a name")    << "*x"         << true;
        QTest::newRow("name holding the wildcards")       << "b*?"        << true;
        // clang-format on
    }

    void savedUnder()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        // Holds the working folder for the whole test. No program is needed, since savedUnder() is
        // static and looks only at the files.
        const TemporaryWorkingDirectory dir;
        writeFile(QStringLiteral("anna.txt"), "x");
#ifdef Q_OS_WIN
        // Windows allows no "*" or "?" in a file's name.
        if (name == QStringLiteral("*x") || name == QStringLiteral("b*?"))
            QSKIP("no file on Windows can be named with a wildcard");
#else
        writeFile(QStringLiteral("*x.txt"), "x");
        writeFile(QStringLiteral("b*?.txt"), "x");
#endif
        // Fits "folder" and "fold*" by name, but is a folder, so neither may count as taken.
        QDir().mkdir(QStringLiteral("folder.txt"));
        QDir().mkdir(QStringLiteral("sub"));
        writeFile(QStringLiteral("sub/carl.txt"), "x");
        QCOMPARE(Session::savedUnder(name), taken);
    }

    void savedFileReplacesAnOlderOneWhole()
    {
        ProgramFixture program;
        // Much longer than the new contents, so that a save that only wrote over the beginning
        // would leave a tail of x behind.
        writeFile(QStringLiteral("old.txt"), QByteArray(4000, 'x'));
        // Called directly, saveAs() replaces the file without asking; refusing a taken name is not
        // its task.
        windows().session().saveAs(QStringLiteral("old"));
        QCOMPARE(fileBytes(QStringLiteral("old.txt")), fileBytes(Session::kLogFileName));
        // Only the log, mid.cdk, and the saved file are left, so nothing temporary stays behind.
        QCOMPARE(QDir().entryList(QDir::Files),
                 QStringList({ QStringLiteral("mid.cdk"), QStringLiteral("old.txt") }));
    }

    void saveFaults()
    {
        ProgramFixture program;
        QDir().mkdir(QStringLiteral("folder.txt"));
        QCOMPARE(failedSave(QStringLiteral("nowhere/a")),
                 QStringLiteral("Cannot create file nowhere/a.txt"));
        QCOMPARE(failedSave(QStringLiteral("folder")),
                 QStringLiteral("Cannot create file folder.txt"));
        // The folder is part of the final list even where it cannot be made immutable; in that
        // case only the check for the failed save is left out.
        ImmutableFolder locked(QStringLiteral("locked"));
        if (locked.ok())
            QCOMPARE(failedSave(QStringLiteral("locked/s")),
                     QStringLiteral("Cannot create file locked/s.txt"));
        locked.release();
        // Nothing but the log and the folders, and no half-written leftovers.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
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
        ProgramFixture program;
        // The folder is never made, so every name fails for the same reason and only the name in
        // the message differs.
        const QString unreachable = QStringLiteral("nowhere/") + name;
        // Joined with + on purpose: with arg(), the "%1" in a name such as "a%1" could be taken as
        // a place to fill. The expected text ends in "nowhere/a%1.txt".
        QCOMPARE(failedSave(unreachable),
                 QStringLiteral("Cannot create file ") + unreachable + QStringLiteral(".txt"));
    }
};

// The tests open real windows, so main() has to make a QApplication, which this macro does when Qt
// Widgets is in use.
QTEST_MAIN(SessionLogTest)
#include "tst_sessionlog.moc"
