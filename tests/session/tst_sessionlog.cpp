// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session and its log without any window: the line of every scored spread, the closing
// block written when the session is saved, and the saved file, complete or not there, with the
// log as it was after a failure. Each test keeps the session's files in a temporary folder of
// its own; only the test of the current folder as the program's folder changes to it.
#include "game/GameModel.h"
#include "session/Session.h"
#include "support/FixedRegional.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>
#if !defined(Q_OS_WIN)
#  include <dirent.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

// A session of its own, its files in a temporary folder, its clock stopped at 14:03:27 on
// 12 March 2001, its formats fixed.
struct SessionUnderTest
{
    QTemporaryDir folder;
    QString folderGiven; // the folder as the session is given it: the temporary one, or "."
    TestClock clock;
    RegionalSettings regional = fixedRegional();
    GameModel game{ clock };
    Session session{ game, clock, regional, { folderGiven, QStringLiteral("mid.cdk") } };

    explicit SessionUnderTest(const QString &given = {})
        : folderGiven(given.isEmpty() ? folder.path() : given)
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

    // As the program saves: a failure to note the save in the record is raised after it.
    void save(const QString &sessionName)
    {
        if (const auto recordFailure = session.saveAs(sessionName))
            throw *recordFailure;
    }

    // A failed save names the file it could not write and leaves the log as it was.
    QString failedSave(const QString &sessionName)
    {
        const QByteArray logBefore = bytes(QStringLiteral("mid.cdk"));
        const QString message = failureOf([&] { save(sessionName); });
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
        test.save(QStringLiteral("Road"));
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
                 QStringList({ QStringLiteral("mid.cdk"), QStringLiteral("played.cdk"),
                               QStringLiteral("Road.txt") }));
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
            test.save(QStringLiteral("saved%1").arg(i));
        QCOMPARE(test.bytes(QStringLiteral("saved%1.txt").arg(saves - 1)), saved);
        QCOMPARE(test.bytes(QStringLiteral("mid.cdk")), saved);
    }

    void closingBlockNeedsTheLog()
    {
        SessionUnderTest test;
        QVERIFY(QFile::remove(test.path(QStringLiteral("mid.cdk"))));
        QCOMPARE(failureOf([&] { test.save(QStringLiteral("s")); }),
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
        test.save(QStringLiteral("old"));
        QCOMPARE(test.bytes(QStringLiteral("old.txt")), test.bytes(QStringLiteral("mid.cdk")));
        QCOMPARE(QDir(test.folder.path()).entryList(QDir::Files),
                 QStringList({ QStringLiteral("mid.cdk"), QStringLiteral("old.txt"),
                               QStringLiteral("played.cdk") }));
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

#if !defined(Q_OS_WIN)
    // The program's folder is its current one, ".", whose files are reached by their names
    // alone: in a folder whose name is not text (a byte of another encoding), and in one
    // renamed while the program runs, each session lands where the folder is then.
    void currentFolderRenamedOrNotText()
    {
        QTemporaryDir parent;
        const QByteArray previous = QFile::encodeName(QDir::currentPath());
        const std::string place = QFile::encodeName(parent.path()).toStdString();
        QCOMPARE(::mkdir((place + "/spil-\xe6").c_str(), 0777), 0);
        QCOMPARE(::chdir((place + "/spil-\xe6").c_str()), 0);
        QString failure;
        {
            SessionUnderTest test(QStringLiteral("."));
            test.game.setPlayerName(QStringLiteral("Anna"));
            test.session.start();
            test.play({ 2, 1, 4, 4, 4 }, 2);
            QVERIFY(!test.session.saveAs(QStringLiteral("Road")));
            QCOMPARE(::rename((place + "/spil-\xe6").c_str(), (place + "/spil-\xf8").c_str()), 0);
            test.game.setPlayerName(QStringLiteral("Bo"));
            test.session.start();
            test.play({ 0, 3, 3, 1, 2 }, 1);
            QVERIFY(!test.session.saveAs(QStringLiteral("Sea")));
            failure = failureOf([&] { (void)test.session.saveAs(QStringLiteral("nowhere/a")); });
        }
        QCOMPARE(::chdir(previous.constData()), 0);
        const std::string folder = place + "/spil-\xf8/";
        const auto bytesOf = [&](const char *name) {
            std::ifstream file(folder + name, std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            return QByteArray::fromStdString(bytes.str());
        };
        const QByteArray end = " overall. Time: 14:03:27. Date 12.03.2001.\r\n\r\n"
                               "Printet by Clairdeck 1.0.\r\n";
        QCOMPARE(bytesOf("Road.txt"), "1 Score: 40 %\r\n\r\nAnna has scored 40 %" + end);
        QCOMPARE(bytesOf("Sea.txt"), "1 Score: 20 %\r\n\r\nBo has scored 20 %" + end);
        QCOMPARE(bytesOf("mid.cdk"), bytesOf("Sea.txt"));
        // A failure names the file as the player knows it.
        QCOMPARE(failure, QStringLiteral("Cannot create file nowhere/a.txt"));
        QStringList names;
        if (DIR *dir = ::opendir(folder.c_str())) {
            while (const dirent *entry = ::readdir(dir))
                if (entry->d_name[0] != '.')
                    names << QString::fromLatin1(entry->d_name);
            ::closedir(dir);
        }
        names.sort();
        QCOMPARE(names, QStringList({ "Road.txt", "Sea.txt", "mid.cdk", "played.cdk" }));
        for (const char *name : { "Road.txt", "Sea.txt", "mid.cdk", "played.cdk" })
            ::unlink((folder + name).c_str());
        QCOMPARE(::rmdir(folder.c_str()), 0);
    }
#endif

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
