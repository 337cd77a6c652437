// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"
#include "report/figures/ReportData.h"
#include "report/reading/Inputs.h"
#include "report/reading/RecordParser.h"
#include "session/RecordFormat.h"
#include "session/SessionLogFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <numeric>
#include <random>

// Records of play written line by line as the program writes them, and the saved files that go
// with them.
namespace {

// Has to match what savedFile() writes: dd.MM.yyyy for the date and HH:mm:ss, which is %T, for the
// time. Passed to buildReport() and runReport(), so the tests name their formats themselves.
const report::StrftimeFormats german{ QStringLiteral("%d.%m.%Y"), QStringLiteral("%T"), QString(),
                                      QString() };

// Test times are small offsets from one fixed moment, in UTC. An offset may be negative: -4000
// gives a session older than the lines of the record.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1798000000 + seconds, Qt::UTC);
}

// Builds a record in memory, each line chained to the hash of the one before. m_previous is the
// hash the next line will be chained to, so lines must be added in the order of play. Nothing is
// written to disk here; bytes() gives the content for a file or for the parser.
class Record
{
public:
    Record() { add(RecordFormat::headerText()); }

    // A spread of `hits` hits: the cards 0 to 4, the guesses right on the first `hits`.
    void spread(qint64 when, qint64 began, qint64 number, const QString &player, int hits)
    {
        // Cards and guesses start out equal, which is five hits; the loop below then spoils the
        // guesses that must miss. The score is a percentage: 20 for each of the five cards, so 2
        // hits give 40.
        RecordFormat::Spread s{ at(when),          at(began),         number,   player,
                                { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, 20 * hits };
        // A wrong guess is the next card round the circle of five, so it can never equal the card
        // dealt. With 2 hits the guesses become 0, 1, 3, 4, 0; with 5 hits the loop does not run.
        for (std::size_t c = static_cast<std::size_t>(hits); c < 5; ++c)
            s.guesses[c] = (s.cards[c] + 1) % 5;
        add(RecordFormat::spreadText(s));
    }

    // Takes the file's bytes just to hash them. A test that also writes the file must write these
    // same bytes, or the hash in the record will not match it.
    void saved(qint64 when, qint64 began, const QString &player, const QString &name,
               const QByteArray &file)
    {
        add(RecordFormat::savedText(RecordFormat::Saved{ at(when), at(began), player, name,
                                                         RecordFormat::fileHash(file) }));
    }

    // The line's bytes cut off after `keep` of them, as a power cut leaves it; the next line
    // chains to the one before it.
    void tear(qsizetype keep)
    {
        m_lines.last().truncate(keep);
        // Without this step back the next line would be chained to the hash of the full line,
        // which the torn one no longer shows. Just one earlier hash is kept, so call this right
        // after adding the line to be torn.
        m_previous = m_kept;
    }

    // Open to change so that tests can tamper. Edits here do not rechain anything: the later lines
    // keep the hashes they were written with, which is what the parser has to notice.
    QList<QByteArray> &lines() { return m_lines; }

    // With `lastEnded` false the final CR LF is left off, as when writing stopped within the last
    // line.
    QByteArray bytes(bool lastEnded = true) const
    {
        QByteArray all = m_lines.join("\r\n");
        return lastEnded ? all + "\r\n" : all;
    }

private:
    void add(const QByteArray &text)
    {
        // Must come before m_previous moves on: tear() needs the hash that the line being added
        // was chained to.
        m_kept = m_previous;
        m_lines << RecordFormat::chained(m_previous, text);
        // The hash is read back from the finished line, so the next link rests on what the line
        // really says.
        m_previous = RecordFormat::hashField(m_lines.last()).value();
    }

    QList<QByteArray> m_lines;
    QByteArray m_previous = RecordFormat::firstPreviousHash();
    // The hash m_previous held before the last line was added; read by tear() alone.
    QByteArray m_kept;
};

// A saved session as the game writes it, its time and date in `german` and local time.
QByteArray savedFile(const QString &player, const QList<int> &hits, qint64 when)
{
    // One numbered line for each entry of `hits`, counted from 1, then a blank line, the summary,
    // another blank line and the closing line. The summary holds the mean score in whole percent:
    // { 1, 1, 1, 5 } has 8 hits, so 20 * 8 / 4 = 40. An empty list gives 0 instead of a division
    // by zero.
    QByteArray bytes;
    int total = 0;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        bytes += SessionLogFormat::spreadLine(int(i + 1), 20 * hits[i]).toUtf8() + "\r\n";
        total += hits[i];
    }
    const QDateTime local = at(when).toLocalTime();
    // The last spread line has already ended, so this CR LF makes a blank line. Play looks for
    // that first doubled line end to find where the closing block starts.
    bytes += "\r\n"
            + SessionLogFormat::summaryLine(player,
                                            hits.isEmpty() ? 0 : 20 * total / int(hits.size()),
                                            local.toString(QStringLiteral("HH:mm:ss")),
                                            local.toString(QStringLiteral("dd.MM.yyyy")))
                      .toUtf8()
            + "\r\n\r\n" + SessionLogFormat::closingLine().toUtf8() + "\r\n";
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Replaces a file that is already there, but does not create folders. False when the file
    // can't be opened or when fewer bytes were taken than given.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

qint64 cardsOf(const QList<report::SavedSession> &sessions)
{
    qint64 cards = 0;
    for (const report::SavedSession &s : sessions)
        cards += 5 * s.spreads;
    return cards;
}

// Anna's "Road" (3 spreads, saved), her next session (2 spreads, not saved), and Bo's "Hill"
// (4 spreads) saved twice, the second time as "Hill2", which holds the log with a second
// closing block.
struct Play
{
    // The play most tests share, 13 lines with the header. Road has 3 hits in 15 cards, Anna's
    // next session 7 in 10 and Hill 8 in 20, so 18 of 45 in all.
    Record record;
    // Set before the constructor's body runs, which hashes these bytes into the record. The hits
    // and the time must agree with those used there: spreads of 2, 1 and 0 hits, saved at second
    // 40.
    QByteArray road = savedFile(QStringLiteral("Anna"), { 2, 1, 0 }, 40);
    QByteArray hill = savedFile(QStringLiteral("Bo"), { 1, 1, 1, 5 }, 140);
    QByteArray hill2;

    Play()
    {
        const QList<int> roadHits{ 2, 1, 0 };
        for (int n = 1; n <= 3; ++n)
            record.spread(10 * n, 0, n, QStringLiteral("Anna"), roadHits[n - 1]);
        // Carries the same beginning, 0, and the same player as the three spreads above. The next
        // session begins at 40, the moment of this save.
        record.saved(40, 0, QStringLiteral("Anna"), QStringLiteral("Road"), road);
        record.spread(50, 40, 1, QStringLiteral("Anna"), 4);
        record.spread(60, 40, 2, QStringLiteral("Anna"), 3);
        const QList<int> hillHits{ 1, 1, 1, 5 };
        for (int n = 1; n <= 4; ++n)
            record.spread(100 + 10 * n, 100, n, QStringLiteral("Bo"), hillHits[n - 1]);
        record.saved(140, 100, QStringLiteral("Bo"), QStringLiteral("Hill"), hill);
        // The + 2 steps over the end of the last spread line and keeps the blank line after it.
        // What is appended is therefore a blank line, the summary, a blank line and the closing
        // line, with no spread repeated.
        hill2 = hill + hill.mid(hill.indexOf("\r\n\r\n") + 2);
        // Same player and same beginning as the save before it, so this is a second save of one
        // session: the tests count two saved sessions, not three.
        record.saved(150, 100, QStringLiteral("Bo"), QStringLiteral("Hill2"), hill2);
    }
};

// 45 cards and 18 hits, worked out by hand from Play. A change to the hits or spreads there must
// be carried over here and into the rows that use these totals.
constexpr qint64 cardsPlayed = 5 * (3 + 2 + 4);
constexpr qint64 hitsPlayed = 3 + 7 + 8;

} // namespace

// Works from the inside out: parseRecord() on bytes in memory, then collectSessions() and
// buildReport() on files in a temporary folder, then the text of runReport(), and last a
// simulation of many players. Qt Test pairs each slot ending in _data with the test of the same
// name and runs that test once per row.
class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    // What the chain vouches for: every line, every line but a torn one, or the lines before a
    // change.
    void theChainVouchesForWhatHolds_data()
    {
        QTest::addColumn<QString>("tampering");
        QTest::addColumn<qint64>("spreads"); // counted
        QTest::addColumn<int>("brokenAt");
        QTest::addColumn<int>("torn");
        QTest::addColumn<int>("problemLine"); // of the one problem or note, 0 for none

        // Lines: 1 header, 2-4 Road's spreads, 5 its save, 6-7 the next session, 8-11 Hill's,
        // 12-13 its saves.
        // clang-format off
        QTest::newRow("whole")                          << "none"          << qint64(9) << 0 << 0 << 0;
        QTest::newRow("the last line torn, no line end") << "tear last"    << qint64(9) << 0 << 1 << 13;
        QTest::newRow("a spread torn, then play went on") << "tear middle" << qint64(8) << 0 << 1 << 7;
        QTest::newRow("a score changed by hand")        << "change 3"      << qint64(1) << 3 << 0 << 3;
        QTest::newRow("a spread taken out")             << "remove 7"      << qint64(4) << 7 << 0 << 7;
        QTest::newRow("a spread put in twice")          << "insert 4"      << qint64(3) << 5 << 0 << 5;
        QTest::newRow("the last spread changed")        << "change 11"     << qint64(8) << 11 << 0 << 11;
        // clang-format on
    }

    void theChainVouchesForWhatHolds()
    {
        QFETCH(QString, tampering);
        QFETCH(qint64, spreads);
        QFETCH(int, brokenAt);
        QFETCH(int, torn);
        QFETCH(int, problemLine);
        Play play;
        QList<QByteArray> &lines = play.record.lines();
        const QStringList how = tampering.split(QLatin1Char(' '));
        // Counts from 1, as editors do, hence the - 1 at each index below. Without a number in the
        // second word this is 0, and the branches for those rows do not use it.
        const int line = how.value(1).toInt();
        bool lastEnded = true;
        if (tampering == QLatin1String("tear last")) {
            lines.last().truncate(50);
            lastEnded = false;
        } else if (tampering == QLatin1String("tear middle")) {
            // Built anew because the tear has to happen before the later lines are chained;
            // cutting a line of the finished record would break the chain instead. Otherwise the
            // play is the same as in Play.
            Record cut;
            for (int n = 1; n <= 3; ++n)
                cut.spread(10 * n, 0, n, QStringLiteral("Anna"), QList<int>{ 2, 1, 0 }[n - 1]);
            cut.saved(40, 0, QStringLiteral("Anna"), QStringLiteral("Road"), play.road);
            cut.spread(50, 40, 1, QStringLiteral("Anna"), 4);
            cut.spread(60, 40, 2, QStringLiteral("Anna"), 3);
            cut.tear(70);
            for (int n = 1; n <= 4; ++n)
                cut.spread(100 + 10 * n, 100, n, QStringLiteral("Bo"),
                           QList<int>{ 1, 1, 1, 5 }[n - 1]);
            cut.saved(140, 100, QStringLiteral("Bo"), QStringLiteral("Hill"), play.hill);
            cut.saved(150, 100, QStringLiteral("Bo"), QStringLiteral("Hill2"), play.hill2);
            // Replaces just the list of lines. That is enough, since bytes() reads nothing else.
            lines = cut.lines();
        } else if (how.first() == QLatin1String("change")) {
            // All five hits, or none where there were five, and the score to go with them.
            QList<QByteArray> fields = lines[line - 1].split('\t');
            const bool allHits = fields[7] == "100";
            fields[6] = allHits ? "12340" : fields[5];
            fields[7] = allHits ? "0" : "100";
            lines[line - 1] = fields.join('\t');
        } else if (how.first() == QLatin1String("remove")) {
            lines.removeAt(line - 1);
        } else if (how.first() == QLatin1String("insert")) {
            // Index `line` is the place just after the original, which sits at `line` - 1.
            lines.insert(line, lines[line - 1]);
        }
        const report::ParsedRecord record = report::parseRecord(
                play.record.bytes(lastEnded), QStringLiteral("played.cdk"), QStringLiteral("."));
        // Even a broken record is not rejected: what stands before the break is still counted.
        QVERIFY(!record.rejected);
        QCOMPARE(record.spreads, spreads);
        QCOMPARE(record.brokenAt, brokenAt);
        QCOMPARE(record.tornLines, torn);
        // Joined so that exactly one message is asked for, whichever list it is in. A break must
        // not bring a further message for each line after it.
        const QList<report::Problem> said = record.problems + record.notes;
        QCOMPARE(said.size(), problemLine == 0 ? 0 : 1);
        if (problemLine > 0) {
            QCOMPARE(said.first().line, problemLine);
            QVERIFY2(said.first().message.contains(brokenAt > 0
                                                           ? QLatin1String("cannot be vouched for")
                                                           : QLatin1String("cut off")),
                     qPrintable(said.first().message));
        }
    }

    void whatIsNotARecordOrNotCounted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<qint64>("spreads");
        QTest::addColumn<QString>("message");

        // Four spread lines, but number 2 comes twice in one session, with 0 hits and then with 5.
        // Three are counted and the repeat is reported.
        Record again;
        again.spread(10, 0, 1, QStringLiteral("Anna"), 1);
        again.spread(20, 0, 2, QStringLiteral("Anna"), 0);
        again.spread(30, 0, 2, QStringLiteral("Anna"),
                     5); // the save window cancelled, revealed again
        again.spread(40, 0, 3, QStringLiteral("Anna"), 1);
        // Properly chained from the first hash, so the version number is what the rejection has to
        // rest on.
        QByteArray future =
                RecordFormat::chained(RecordFormat::firstPreviousHash(), "clairdeck-record\t2")
                + "\r\n";
        // clang-format off
        QTest::newRow("a spread revealed again") << again.bytes()                      << false << qint64(3) << "spread 2 was revealed again";
        QTest::newRow("a saved session")         << QByteArray("1 Score: 20 %\r\n")    << true  << qint64(0) << "not a record of play";
        QTest::newRow("a later version")         << future                             << true  << qint64(0) << "a record of version 2";
        // An empty file is a record with nothing in it: not rejected, no spreads. The empty
        // message stands for no problem at all.
        QTest::newRow("empty")                   << QByteArray()                       << false << qint64(0) << "";
        // clang-format on
    }

    void whatIsNotARecordOrNotCounted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rejected);
        QFETCH(qint64, spreads);
        QFETCH(QString, message);
        const report::ParsedRecord record =
                report::parseRecord(bytes, QStringLiteral("played.cdk"), QStringLiteral("."));
        QCOMPARE(record.rejected, rejected);
        QCOMPARE(record.spreads, spreads);
        QCOMPARE(record.problems.size(), message.isEmpty() ? 0 : 1);
        // first() needs a list that is not empty; the comparison above has made sure of that
        // whenever a message is due.
        if (!message.isEmpty())
            QVERIFY2(record.problems.first().message.contains(message),
                     qPrintable(record.problems.first().message));
    }

    // The matching rule: a saved session whose file has the SHA-256 of a save in the record is
    // held by it, and so is every copy of that session; others count beside the record, once.
    void everySpreadPlayedIsCountedOnce_data()
    {
        // Words separated by blanks, each naming an entry of `files` in the test, or --record for
        // a record passed by name. Files are written, and folders handed over, in the order given.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("sessionsPlayed");
        QTest::addColumn<qint64>("cards");
        QTest::addColumn<qint64>("hits");
        QTest::addColumn<int>("sessionsSaved");
        QTest::addColumn<qint64>("savedHits");
        QTest::addColumn<int>("notes");

        // The record knows what was saved, also when a file was deleted or changed since.
        // clang-format off
        QTest::newRow("the record alone")                        << "record"                      << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 0;
        QTest::newRow("saved files beside it, one saved twice")  << "record road hill hill2"      << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 1;
        QTest::newRow("a copy in another folder")                << "record road hill other/road" << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 1;
        // The copy's bytes differ from the saved ones, so its hash alone does not match. It must
        // still be taken for the same session, even though its folder comes first.
        QTest::newRow("a copy with other line ends, read first") << "other/road-lf record road"   << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 1;
        QTest::newRow("only a copy, the record named")           << "other/road --record"         << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 0;
        QTest::newRow("the last save torn, its file written")     << "record-torn hill hill2"       << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 2;
        // The edit raises a spread from 0 to 100 %, yet the hits stay at 18: the record's figures
        // count, and the edited file does not become a session of its own.
        QTest::newRow("a saved file edited")                     << "record road-edited hill"     << 3 << cardsPlayed      << hitsPlayed     << 2 << qint64(11) << 1;
        // Two spreads of 3 hits add 10 cards and 6 hits both to what was played and to what was
        // saved: 11 + 6 = 17.
        QTest::newRow("a session from before the record")        << "record road old"             << 4 << cardsPlayed + 10 << hitsPlayed + 6 << 3 << qint64(17) << 0;
        // With no record, what was played is what was saved: 15 + 10 cards, 3 + 6 hits.
        QTest::newRow("no record")                               << "road old"                    << 2 << qint64(25)       << qint64(9)      << 2 << qint64(9)  << 0;
        // clang-format on
    }

    void everySpreadPlayedIsCountedOnce()
    {
        QFETCH(QString, layout);
        QFETCH(int, sessionsPlayed);
        QFETCH(qint64, cards);
        QFETCH(qint64, hits);
        QFETCH(int, sessionsSaved);
        QFETCH(qint64, savedHits);
        QFETCH(int, notes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(other));
        Play play;
        QByteArray edited = play.road;
        // Road's third spread has no hits, so this text is in the file. The summary is left as it
        // was.
        edited.replace("3 Score: 0 %", "3 Score: 100 %");
        const QByteArray old = savedFile(QStringLiteral("Anna"), { 3, 3 }, -4000);
        // The same words in other bytes, and so another SHA-256.
        QByteArray roadLf = play.road;
        roadLf.replace("\r\n", "\n");
        // Taken without the final line end, so that all 20 bytes cut below come off the last line
        // itself.
        QByteArray torn = play.record.bytes(false);
        torn.chop(20); // the save of Hill2 keeps its file's hash, not its own
        // Some entries share a path, such as "road" and "road-edited"; a layout should name one of
        // them, as the later would overwrite the earlier.
        const QHash<QString, std::pair<QString, QByteArray>> files{
            { "record", { home + "/played.cdk", play.record.bytes() } },
            { "record-torn", { home + "/played.cdk", torn } },
            { "road", { home + "/Road.txt", play.road } },
            { "road-edited", { home + "/Road.txt", edited } },
            { "hill", { home + "/Hill.txt", play.hill } },
            { "hill2", { home + "/Hill2.txt", play.hill2 } },
            { "old", { home + "/Old.txt", old } },
            { "other/road", { other + "/Road.txt", play.road } },
            { "other/road-lf", { other + "/Road.txt", roadLf } },
        };
        QStringList folders, records;
        for (const QString &item : layout.split(QLatin1Char(' '))) {
            if (item == QLatin1String("--record")) {
                // Lies beside the two folders, not in them, so it is found through `records`
                // alone.
                QVERIFY(writeFile(dir.filePath(QStringLiteral("played.cdk")), play.record.bytes()));
                records << dir.filePath(QStringLiteral("played.cdk"));
                continue;
            }
            // A word not in the table gives an empty path, and writing then fails the test instead
            // of passing over a mistyped row.
            const auto [path, bytes] = files.value(item);
            QVERIFY(writeFile(path, bytes));
            const QString folder = path.startsWith(other) ? other : home;
            if (!folders.contains(folder))
                folders << folder;
        }
        const report::Collected input = report::collectSessions(folders, nullptr, records);
        // value(0) gives a default entry for an empty list, which is the passing case; first()
        // would not allow that.
        QVERIFY2(input.skipped.isEmpty(), qPrintable(input.skipped.value(0).message));
        QCOMPARE(input.notes.size(), notes);
        const QList<report::SavedSession> &played = report::sessionsPlayed(input);
        QCOMPARE(played.size(), qsizetype(sessionsPlayed));
        // The cards are checked twice, from the list of sessions here and from the report's totals
        // below, so the two can't drift apart.
        QCOMPARE(cardsOf(played), cards);
        const report::ReportData data = report::buildReport(input, german);
        QCOMPARE(data.overall.stats.cards, cards);
        QCOMPARE(data.overall.stats.hits, hits);
        QCOMPARE(data.overall.sessions, sessionsPlayed);
        QCOMPARE(data.savedOverall.sessions, sessionsSaved);
        QCOMPARE(data.savedOverall.stats.hits, savedHits);
    }

    // The report's words with the record and without, and the table of calls.
    void theReportSaysWhatItCounted()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Play play;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Road.txt")), play.road));
        const QString page = dir.filePath(QStringLiteral("page.html"));
        // Runs the report as the command line would, with its output caught in `out`. Errors go to
        // the real stderr, where they show in the test log.
        const auto run = [&](const QStringList &arguments, QString &out) {
            QTextStream outStream(&out), errStream(stderr);
            const int status = report::runReport(arguments, outStream, errStream, german);
            outStream.flush();
            return status;
        };
        QString without;
        QCOMPARE(run({ dir.path() }, without), int(report::AllCounted));
        QVERIFY(without.contains(QLatin1String("Only saved sessions are counted here")));

        // Written after the first run on purpose: that run has to see a folder with no record in
        // it.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("played.cdk")), play.record.bytes()));
        QString with;
        QCOMPARE(run({ dir.path(), QStringLiteral("--html"), page }, with),
                 int(report::AllCounted));
        QVERIFY(!with.contains(QLatin1String("Only saved sessions")));
        // Anna has 3 + 7 = 10 hits in 25 cards, 40 %, while Road alone has 3 in 15, 20 %. The line
        // breaks are part of the match, so a change to how the report wraps its text shows up
        // here.
        const QString expected = QStringLiteral(
                "Anna: Played 2 sessions, saved 1. All 2: 40.0 %, within ordinary luck. The 1\n"
                "saved alone: 20.0 %, within ordinary luck; the verdict counts every session\n"
                "played, not only those kept.\n");
        QVERIFY2(with.contains(expected),
                 qPrintable(with.mid(with.indexOf(QLatin1String("Every spread played")), 600)));
        // Hill has no file in this folder. Bo's 8 hits in 20 cards come from the record.
        QVERIFY(with.contains(QLatin1String("Bo: Played 1 session and saved it: 40.0 %, within")));
        QVERIFY(with.contains(
                QLatin1String("played.cdk: 9 spreads in 3\nsessions, every line vouched")));
        QFile html(page);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        QVERIFY(text.contains(QLatin1String("What you call and what is dealt")));
        QVERIFY(text.contains(QLatin1String("it is not a test")));
    }

    // Chance players who save only the sessions that went above chance: by the saved sessions
    // alone many of them look unusual; by every spread played, as the record keeps them, no more
    // than chance allows. Players who save every session read the same either way.
    void savingOnlyGoodSessionsCannotFlatterTheVerdict_data()
    {
        QTest::addColumn<bool>("saveEvery");
        QTest::newRow("saving only sessions above chance") << false;
        QTest::newRow("saving every session") << true;
    }

    void savingOnlyGoodSessionsCannotFlatterTheVerdict()
    {
        QFETCH(bool, saveEvery);
        constexpr int players = 200, sessions = 20, spreads = 10;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A fixed seed gives both rows the same draws and each run the same result; the C++
        // standard fixes this generator's sequence.
        std::mt19937_64 draw(20270104);
        Record record;
        // Seconds, rising through all players and sessions and never set back, so no two sessions
        // share a beginning.
        qint64 clock = 0;
        int savedSessions = 0;
        for (int p = 0; p < players; ++p) {
            const QString player = QStringLiteral("Player %1").arg(p + 1, 3, 10, QLatin1Char('0'));
            for (int s = 0; s < sessions; ++s) {
                const qint64 began = clock;
                QList<int> hits;
                for (int n = 1; n <= spreads; ++n) {
                    int h = 0;
                    for (int card = 0; card < 5; ++card)
                        h += draw() % 5 == draw() % 5 ? 1 : 0;
                    hits << h;
                    record.spread(++clock, began, n, player, h);
                }
                const int total = std::accumulate(hits.cbegin(), hits.cend(), 0);
                // A session has 50 cards, so 11 hits are saved and exactly 10 are not. Kept in
                // whole numbers to avoid rounding at that edge.
                if (saveEvery || 5 * total > 5 * spreads) { // above a fifth of the cards
                    // Moves the clock on, and the save below uses the same second, so file and
                    // record agree on the time.
                    const QByteArray file = savedFile(player, hits, ++clock);
                    const QString name = QStringLiteral("%1-%2").arg(player).arg(s + 1);
                    QVERIFY(writeFile(dir.filePath(name + QStringLiteral(".txt")), file));
                    record.saved(clock, began, player, name, file);
                    ++savedSessions;
                }
                clock += 60;
            }
        }
        QVERIFY(writeFile(dir.filePath(QStringLiteral("played.cdk")), record.bytes()));

        const report::Collected input = report::collectSessions({ dir.path() });
        QVERIFY(input.skipped.isEmpty());
        const report::ReportData data = report::buildReport(input, german);
        QCOMPARE(data.overall.sessions, players * sessions);
        QCOMPARE(data.savedOverall.sessions, savedSessions);
        // The share of players at or below 0.05, compared as logarithms. It divides by all 200
        // players, so one with no saved session counts as not unusual.
        const auto unusual = [](const QList<report::Total> &totals) {
            int count = 0;
            for (const report::Total &t : totals)
                count += t.stats.logAnytime <= std::log(0.05) ? 1 : 0;
            return double(count) / double(players);
        };
        const double played = unusual(data.players), saved = unusual(data.savedPlayers);
        qInfo("%d of %d sessions saved; \"unusual\" (p anytime <= 0.05): %.1f %% of players by "
              "every spread played, %.1f %% by the saved sessions alone; all players together "
              "%.2f %% (p anytime %s) played, %.2f %% (p anytime %s) saved",
              savedSessions, players * sessions, 100 * played, 100 * saved,
              100 * data.overall.stats.hitRate,
              qPrintable(report::formatProbability(data.overall.stats.logAnytime)),
              100 * data.savedOverall.stats.hitRate,
              qPrintable(report::formatProbability(data.savedOverall.stats.logAnytime)));
        // At most 10 of the 200 players may look unusual when every spread is counted.
        QVERIFY2(played <= 0.05, qPrintable(QString::number(played)));
        QCOMPARE(report::readingOf(data.overall.stats), report::Reading::OrdinaryLuck);
        if (saveEvery) {
            // Must come before the loop, which uses one index for both lists.
            QCOMPARE(data.players.size(), data.savedPlayers.size());
            for (qsizetype p = 0; p < data.players.size(); ++p) {
                QCOMPARE(data.players[p].stats.hits, data.savedPlayers[p].stats.hits);
                QCOMPARE(data.players[p].stats.logAnytime, data.savedPlayers[p].stats.logAnytime);
            }
            QCOMPARE(data.overall.stats.logAnytime, data.savedOverall.stats.logAnytime);
        } else {
            // More than 30 of the 200 players must look unusual by their saved sessions. This
            // shows that the selection does mislead, without which the check on `played` would
            // prove little.
            QVERIFY2(saved > 0.15, qPrintable(QString::number(saved)));
            QCOMPARE(report::readingOf(data.savedOverall.stats), report::Reading::RareForLuck);
        }
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
