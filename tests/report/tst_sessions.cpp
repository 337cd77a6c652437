// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"
#include "report/reading/Inputs.h"
#include "report/reading/SessionParser.h"
#include "report/reading/SessionTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Saved sessions exactly as the game writes them: CR LF line ends, UTF-8 text.
namespace {

// Other tests cut this text by byte count. Each score line takes 15 bytes, so the first 30 bytes
// are the two scores, 32 is where the line with the name starts and 96 is the end of that line.
// One hit is 20 %, so 40 % and 20 % make 2 + 1 = 3 hits. The spelling "Printet" also matters,
// since one test searches for it. Changing a length or a score here means recounting there.
const QByteArray annaTwoSpreads =
        "1 Score: 40 %\r\n"
        "2 Score: 20 %\r\n"
        "\r\n"
        "Anna has scored 30 % overall. Time: 14:03:27. Date 12.03.2001.\r\n"
        "\r\n"
        "Printet by Clairdeck 1.0.\r\n";

// The last two fields are the morning and afternoon markers. They stay empty because %T is a
// 24-hour time and needs none.
const report::StrftimeFormats german{ QStringLiteral("%d.%m.%Y"), QStringLiteral("%T"), QString(),
                                      QString() };

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed by its destructor, which also flushes it, so the bytes are on disk when
    // the caller goes on. An empty array succeeds too, as 0 bytes written equals its size.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Flattens a session into one string, so that a whole list can be compared with one QCOMPARE and a
// failure shows the differing field. Anna's two spreads become "Anna/2/3/14:03:27/12.03.2001".
QString describe(const report::SavedSession &s)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(s.player)
            .arg(s.spreads)
            .arg(s.hits)
            .arg(s.time, s.date);
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the table for the
// slot of the same name. The collecting tests work on a fresh temporary folder, so no test depends
// on files left by another.
class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void parsesSavedFiles_data()
    {
        // The column names and types must match the QFETCH calls in parsesSavedFiles exactly, or
        // the test aborts at run time.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("sessions"); // player/spreads/hits/time/date
        QTest::addColumn<QList<int>>("skippedLines");

        // clang-format off
        QTest::newRow("one spread")
                << QByteArray("1 Score: 60 %\r\n\r\n"
                              "Anna has scored 60 % overall. Time: 14:03:27. Date 12.03.2001.\r\n\r\n"
                              "Printet by Clairdeck 1.0.\r\n")
                << QStringList{ "Anna/1/3/14:03:27/12.03.2001" }                             << QList<int>{};
        // The hits come from the score lines: 40, 0 and 100 % give 2 + 0 + 5 = 7. The overall
        // figure could not give them back exactly, as 140 / 3 is written as 46.
        QTest::newRow("several spreads")
                << QByteArray("1 Score: 40 %\r\n2 Score: 0 %\r\n3 Score: 100 %\r\n\r\n"
                              "Bo has scored 46 % overall. Time: 09:15:00. Date 13.03.2001.\r\n\r\n"
                              "Printet by Clairdeck 1.0.\r\n")
                << QStringList{ "Bo/3/7/09:15:00/13.03.2001" }                               << QList<int>{};
        // A second closing block with no new score lines adds no session, and the time of the
        // first save is the one kept.
        QTest::newRow("saved again after a failed copy")
                << annaTwoSpreads + "\r\nAnna has scored 30 % overall. Time: 14:04:02. Date 12.03.2001.\r\n\r\n"
                                    "Printet by Clairdeck 1.0.\r\n"
                << QStringList{ "Anna/2/3/14:03:27/12.03.2001" }                             << QList<int>{};
        // After a reset the name is empty, so the line starts with a blank. With no scores before
        // it, this block does not become a nameless session.
        QTest::newRow("saved again after the game was reset")
                << annaTwoSpreads + "\r\n has scored 0 % overall. Time: 14:05:10. Date 12.03.2001.\r\n\r\n"
                                    "Printet by Clairdeck 1.0.\r\n"
                << QStringList{ "Anna/2/3/14:03:27/12.03.2001" }                             << QList<int>{};
        // A first closing block counts even without scores: it gives a session of 0 spreads and 0
        // hits.
        QTest::newRow("no spread at all")
                << QByteArray("\r\nCara has scored 0 % overall. Time: 10:00:00. Date 14.03.2001.\r\n\r\n"
                              "Printet by Clairdeck 1.0.\r\n")
                << QStringList{ "Cara/0/0/10:00:00/14.03.2001" }                             << QList<int>{};
        // The name itself contains " has scored", so the split has to be at the last occurrence.
        // The time "p.m.." loses just the final full stop, and the date keeps its inner dots and
        // blanks.
        QTest::newRow("name with blanks, non-ASCII letters and the words of the line")
                << QByteArray("1 Score: 20 %\r\n\r\n"
                              "Jørgen Ås has scored well has scored 20 % overall. Time: 02:10:00 p.m.. Date 12. 03. 2001.\r\n\r\n"
                              "Printet by Clairdeck 1.0.\r\n")
                << QStringList{ "Jørgen Ås has scored well/1/1/02:10:00 p.m./12. 03. 2001" } << QList<int>{};
        // The numbering goes on with 3 after the first block, so this is the same session grown
        // longer. It replaces the shorter one: 2 + 1 + 4 = 7 hits under the later time, and not
        // two sessions.
        QTest::newRow("played on after a failed save")
                << annaTwoSpreads + "3 Score: 80 %\r\n\r\n"
                                    "Anna has scored 46 % overall. Time: 14:09:00. Date 12.03.2001.\r\n\r\n"
                                    "Printet by Clairdeck 1.0.\r\n"
                << QStringList{ "Anna/3/7/14:09:00/12.03.2001" }                             << QList<int>{};
        // Here the numbering starts again at 1, which marks a new game. It is a session of its own
        // although its player is empty, because it has a spread.
        QTest::newRow("a game without a name after the save")
                << annaTwoSpreads + "1 Score: 100 %\r\n\r\n"
                                    " has scored 100 % overall. Time: 14:20:00. Date 12.03.2001.\r\n\r\n"
                                    "Printet by Clairdeck 1.0.\r\n"
                << QStringList{ "Anna/2/3/14:03:27/12.03.2001", "/1/5/14:20:00/12.03.2001" } << QList<int>{};
        QTest::newRow("a spread revealed again after its cards were shown")
                << QByteArray("1 Score: 40 %\r\n2 Score: 0 %\r\n2 Score: 100 %\r\n3 Score: 20 %\r\n\r\n"
                              "Dan has scored 53 % overall. Time: 11:00:00. Date 15.03.2001.\r\n\r\n"
                              "Printet by Clairdeck 1.0.\r\n")
                << QStringList{ "Dan/3/3/11:00:00/15.03.2001" }                              << QList<int>{ 3 };
        // clang-format on
    }

    void parsesSavedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sessions);
        QFETCH(QList<int>, skippedLines);

        // The name is just a label for messages here; the content comes from the bytes.
        const report::ParsedFile parsed = report::parseSessionFile(bytes, QStringLiteral("s.txt"));
        QVERIFY(!parsed.rejected);
        QStringList got;
        for (const report::SavedSession &s : parsed.sessions) {
            got << describe(s);
            // The spreads the evidence takes one by one are the counted ones, no more.
            qint64 hits = 0;
            for (int spread = 0; spread < s.spreads; ++spread)
                hits += s.hitsOfSpread(spread);
            // One element of spreadHits holds two spreads, rounded up: 3 spreads need 2 elements,
            // 2 need 1 and 0 need none. An extra element would mean that a skipped spread was
            // stored as well.
            QCOMPARE(s.spreadHits.size(), qsizetype((s.spreads + 1) / 2));
            QCOMPARE(hits, s.hits);
        }
        QCOMPARE(got, sessions);
        QList<int> lines;
        for (const report::Problem &p : parsed.problems)
            lines << p.line;
        QCOMPARE(lines, skippedLines);
    }

    // Each bad input is named with its line on stderr; the good session beside it still counts.
    void badInput_data()
    {
        // The form of the name decides what badInput creates: a trailing '/' means a folder, a
        // leading '/' an existing path that is used as it is, and anything else a file in the
        // temporary folder.
        QTest::addColumn<QString>("name"); // a file, or a folder when it ends in '/'
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");

        // clang-format off
        QTest::newRow("not a saved session")                << "notes.txt"      << QByteArray("Shopping list\r\nmilk\r\n")
                << "notes.txt:1"    << "not a saved Clairdeck session";
        // From byte 30 on, the sample is its closing block, so the file is complete and the score
        // of 30 % is its one defect.
        QTest::newRow("score not a multiple of 20")         << "odd.txt"        << QByteArray("1 Score: 40 %\r\n2 Score: 30 %\r\n") + annaTwoSpreads.mid(30)
                << "odd.txt:2"      << "spread score 30 % is not one of 0, 20, 40, 60, 80 or 100 %";
        QTest::newRow("score above 100")                    << "high.txt"       << QByteArray("1 Score: 120 %\r\n")
                << "high.txt:1"     << "spread score 120 %";
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0, a valid score, so this
        // row catches a narrowing conversion.
        QTest::newRow("score beyond 32 bits")               << "huge.txt"       << QByteArray("1 Score: 4294967296 %\r\n")
                << "huge.txt:1"     << "spread score 4294967296 %";
        QTest::newRow("cut before the closing block")       << "cut.txt"        << annaTwoSpreads.left(30)
                << "cut.txt:2"      << "the file ends without the closing block";
        QTest::newRow("cut inside the closing block")       << "cut.txt"        << annaTwoSpreads.left(96)
                << "cut.txt:4"      << "the file ends inside the closing block";
        QTest::newRow("cut in the middle of a line")        << "cut.txt"        << annaTwoSpreads.left(60)
                << "cut.txt:4"      << "the file ends in the middle of this line";
        QTest::newRow("strange line in the closing block")  << "mixed.txt"      << QByteArray(annaTwoSpreads).replace("\r\n\r\nPrintet", "\r\nhello\r\nPrintet")
                << "mixed.txt:5"    << "\"hello\" where an empty line should be";
        QTest::newRow("empty file")                         << "empty.txt"      << QByteArray()
                << "empty.txt"      << "the file is empty";
        QTest::newRow("only line ends")                     << "blank.txt"      << QByteArray("\r\n\r\n")
                << "blank.txt"      << "the file is empty";
        // On Linux this file can be opened by its own process, but reading from offset 0 fails
        // because nothing is mapped at that address. That tests a read error without relying on
        // file permissions, which root would bypass.
        QTest::newRow("unreadable file")                    << "/proc/self/mem" << QByteArray()
                << "/proc/self/mem" << "cannot be read";
        QTest::newRow("missing folder")                     << "gone/"          << QByteArray()
                << "gone"           << "no such file or folder";
        QTest::newRow("empty folder")                       << "empty/"         << QByteArray()
                << "empty"          << "the folder holds no saved sessions";
        // For a folder, the bytes go into a file named QuickHelp.txt inside it.
        QTest::newRow("folder without sessions")            << "texts/"         << QByteArray("Quick help for Clairdeck\r\n")
                << "texts"          << "the folder holds no saved sessions";
        // clang-format on
    }

    void badInput()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        QFETCH(QString, message);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath("anna.txt"), annaTwoSpreads));
        QString bad = name.startsWith('/') ? name : dir.filePath(name);
        if (name.endsWith('/')) {
            // Messages name the folder without its slash, so the path is passed on in that form.
            bad.chop(1);
            // This row needs the folder to be absent; the other folder rows need it to exist.
            if (name != "gone/")
                QVERIFY(QDir().mkpath(bad));
            if (!bytes.isEmpty())
                QVERIFY(writeFile(bad + "/QuickHelp.txt", bytes));
        } else if (!name.startsWith('/')) {
            QVERIFY(writeFile(bad, bytes));
        }

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // The good file comes first and the bad one second. The status must tell that something
        // was skipped, while the report is still written.
        const int status =
                report::runReport({ dir.filePath("anna.txt"), bad }, outStream, errStream, german);
        outStream.flush();
        errStream.flush();
        QCOMPARE(status, int(report::InputSkipped));
        const QString expected =
                (where.startsWith('/') ? where : dir.filePath(where)) + ": " + message;
        // The texts in the table may be just the start of the message, hence contains() and not an
        // exact comparison.
        QVERIFY2(err.contains(expected), qPrintable(err));
        // The totals are those of anna.txt alone: 2 spreads of 5 make 10, with 3 hits. Anything
        // counted from the bad input would change them.
        QVERIFY2(out.contains(QRegularExpression("All players +1 +10 +3 ")), qPrintable(out));
    }

    // The game's help texts lie beside the saved sessions and are passed over without a word;
    // a folder's other texts are not errors either, but are noted.
    void folderPassesOverOtherTextsAndCountsCopiesOnce()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("QuickHelp.txt"), "Clairdeck quick help\r\n"));
        QVERIFY(writeFile(dir.filePath("CreditCards.txt"), "Card number:\r\n"));
        QVERIFY(writeFile(dir.filePath("notes.txt"), "Shopping list\r\n"));
        QVERIFY(writeFile(dir.filePath("a.txt"), annaTwoSpreads));
        // The added block is that of a reset game and yields no session, so this file says the
        // same as a.txt although its bytes differ.
        QVERIFY(writeFile(dir.filePath("b.txt"),
                          annaTwoSpreads
                                  + "\r\n has scored 0 % overall. Time: 14:05:10. "
                                    "Date 12.03.2001.\r\n\r\nPrintet by Clairdeck 1.0.\r\n"));
        // a.txt is reached twice, through its folder and by its own path. It counts once and gets
        // no note, unlike the real copy b.txt.
        const report::Collected collected =
                report::collectSessions({ dir.path(), dir.filePath("a.txt") });
        QCOMPARE(collected.sessions.size(), 1);
        QVERIFY(collected.skipped.isEmpty());
        QCOMPARE(collected.notes.size(), 2);
        QVERIFY(collected.notes[0].file.endsWith("b.txt"));
        QVERIFY(collected.notes[1].file.endsWith("notes.txt"));
    }

    // Copies of one session count once whatever their line ends or encoding; players from the
    // Windows game (code page 1252) meet their Linux sessions under one name, and no two merge.
    void sessionsAreComparedByWhatTheySay()
    {
        // The second argument is the score of the first spread in percent, not a number of hits.
        // The closing line says 30 % whatever the score is, and such a session is still accepted.
        const auto session = [](const QByteArray &player, const QByteArray &hits) {
            return "1 Score: " + hits + " %\r\n2 Score: 20 %\r\n\r\n" + player
                    + " has scored 30 % overall. Time: 14:03:27. Date 12.03.2001.\r\n\r\n"
                      "Printet by Clairdeck 1.0.\r\n";
        };
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("crlf.txt"), annaTwoSpreads));
        QVERIFY(writeFile(dir.filePath("lf.txt"),
                          QByteArray(annaTwoSpreads).replace("\r\n", "\n")));
        // The same name in two encodings: the bytes C3 B8 are "ø" in UTF-8, and the single byte F8
        // is "ø" in code page 1252. With equal scores and times the two files are one session.
        QVERIFY(writeFile(dir.filePath("soren-linux.txt"), session("S\xc3\xb8ren", "40")));
        QVERIFY(writeFile(dir.filePath("soren-windows.txt"), session("S\xf8ren", "40")));
        // Same player, date and time, but 60 % in the first spread, so this is a session of its
        // own. That is why Søren is expected twice.
        QVERIFY(writeFile(dir.filePath("soren-later.txt"), session("S\xf8ren", "60")));
        // These two names differ in one byte that is not valid UTF-8. If such bytes all became the
        // same replacement character, both players would turn into one.
        QVERIFY(writeFile(dir.filePath("jorgen.txt"), session("J\xf8rgen", "0")));
        QVERIFY(writeFile(dir.filePath("jergen.txt"), session("J\xe9rgen", "0")));
        // 80 is the euro sign in code page 1252, while 81 has no character there and must come
        // through as U+0081 instead of being lost.
        QVERIFY(writeFile(dir.filePath("euro.txt"), session("\x80uro \x81", "0")));

        const report::Collected collected = report::collectSessions({ dir.path() });
        QStringList players;
        for (const report::SavedSession &s : collected.sessions)
            players << s.player;
        // Sorting makes the comparison independent of the order in which files are collected. It
        // goes by code unit, so é comes before ø and the euro sign comes last.
        players.sort();
        QCOMPARE(players,
                 QStringList({ QStringLiteral("Anna"), QStringLiteral("Jérgen"),
                               QStringLiteral("Jørgen"), QStringLiteral("Søren"),
                               QStringLiteral("Søren"), QStringLiteral("€uro \u0081") }));
        QStringList counted;
        // The first four words are enough; what follows them in the message is not compared.
        for (const report::Problem &note : collected.notes)
            counted << QFileInfo(note.file).fileName() + ": " + note.message.section(' ', 0, 3);
        QCOMPARE(counted,
                 QStringList({ "lf.txt: the same session as",
                               "soren-windows.txt: the same session as" }));
    }

    // What is not a session is named with its line, quoting no more than a glimpse of it.
    void notASessionIsQuotedBriefly()
    {
        // The line starts with a terminal escape sequence of 5 characters. The quote stops after
        // 40, so 35 of the 5000 x remain before the ellipsis.
        const QByteArray line = "\x1b[31m" + QByteArray(5000, 'x');
        const report::ParsedFile parsed =
                report::parseSessionFile(line + "\r\n", QStringLiteral("binary.txt"));
        QVERIFY(parsed.rejected && parsed.notASession);
        const QString message = parsed.problems.value(0).message;
        QCOMPARE(parsed.problems.value(0).line, 1);
        // The parser keeps the escape character as it is in its message. Making it harmless is
        // left to the output, which the second half of this test checks.
        QVERIFY2(message.startsWith("not a saved Clairdeck session (\"\x1b[31m" + QString(35, 'x')
                                    + QChar(0x2026) + "\" where "),
                 qPrintable(message));

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QTemporaryDir dir;
        // U+202E turns the writing direction round, so a terminal would show this name as if it
        // ended in "png". In the output it must appear as the written-out escape.
        const QString file = dir.filePath(QStringLiteral("\u202egnp.txt"));
        QVERIFY(writeFile(file, line + "\r\n"));
        report::runReport({ file }, outStream, errStream, german);
        errStream.flush();
        // Neither the escape sequence nor the override reaches the terminal.
        QVERIFY2(err.startsWith(dir.path()
                                + "/\\u202egnp.txt:1: not a saved Clairdeck session "
                                  "(\"\uFFFD[31m"),
                 qPrintable(err));
    }

    void readsDatesAndTimes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("source");
        // The sources are passed as plain int, so the table and the comparison need no support for
        // the enum type.
        const int regional = int(report::DateSource::RegionalFormat);
        const int other = int(report::DateSource::OtherFormat);
        const int fileTime = int(report::DateSource::FileTime);

        // clang-format off
        QTest::newRow("C")
                << "03/12/26"    << "14:03:27"    << "%m/%d/%y"   << "%H:%M:%S"    << "2026-03-12T14:03:27" << regional;
        // 2 in the afternoon is 2 + 12 = 14 hours.
        QTest::newRow("en_US afternoon")
                << "03/12/2026"  << "02:03:27 PM" << "%m/%d/%Y"   << "%I:%M:%S %p" << "2026-03-12T14:03:27" << regional;
        // 12 AM is hour 0, not 12. %r is the 12-hour time with its marker, so it must be
        // understood like the spelled-out format above.
        QTest::newRow("en_US after midnight")
                << "03/12/2026"  << "12:05:00 AM" << "%m/%d/%Y"   << "%r"          << "2026-03-12T00:05:00" << regional;
        QTest::newRow("da_DK")
                << "12-03-2026"  << "14:03:27"    << "%d-%m-%Y"   << "%T"          << "2026-03-12T14:03:27" << regional;
        QTest::newRow("de_DE")
                << "12.03.2026"  << "14:03:27"    << "%d.%m.%Y"   << "%T"          << "2026-03-12T14:03:27" << regional;
        // Both 4 March and 3 April are possible dates; the format's month-first order decides for
        // April.
        QTest::newRow("ambiguous, this computer's order wins")
                << "04/03/2026"  << "08:00:00"    << "%m/%d/%Y"   << "%T"          << "2026-04-03T08:00:00" << regional;
        // The dots do not fit the slashes of the format, so the date is read day first and its
        // source is marked as another format.
        QTest::newRow("saved under another locale")
                << "01.12.2026"  << "18:30:00"    << "%m/%d/%y"   << "%T"          << "2026-12-01T18:30:00" << other;
        // The slashes fit, but 25 cannot be a month. Day first is then the order that gives a
        // valid date.
        QTest::newRow("British on an American computer")
                << "25/12/2025"  << "18:30:00"    << "%m/%d/%y"   << "%T"          << "2025-12-25T18:30:00" << other;
        QTest::newRow("blanks after the marks")
                << "1. 12. 2026" << "18:30:00"    << "%d. %m. %Y" << "%T"          << "2026-12-01T18:30:00" << regional;
        QTest::newRow("ISO date")
                << "2026-03-12"  << "14:03:27"    << "%m/%d/%y"   << "%T"          << "2026-03-12T14:03:27" << other;
        // Month names are not read, even where the format itself asks for them. The file's time
        // then replaces the date and the time of day together: the result is 03:04:05, not
        // 14:03:27.
        QTest::newRow("month names")
                << "12 Mar 2026" << "14:03:27"    << "%d %b %Y"   << "%T"          << "2020-01-02T03:04:05" << fileTime;
        // clang-format on
    }

    void readsDatesAndTimes()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, dateFormat);
        QFETCH(QString, timeFormat);
        QFETCH(QString, when);
        QFETCH(int, source);
        const report::StrftimeFormats formats{ dateFormat, timeFormat, QStringLiteral("AM"),
                                               QStringLiteral("PM") };
        // This moment differs from the date and time in each row, so falling back to it cannot
        // pass for a successful reading.
        const QDateTime fileTime(QDate(2020, 1, 2), QTime(3, 4, 5));
        const report::SessionTime got = report::readSessionTime(date, time, formats, fileTime);
        QCOMPARE(got.when.toString(Qt::ISODate), when);
        QCOMPARE(int(got.source), source);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included here because the Q_OBJECT class is defined in a .cpp file and not in a
// header.
QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
