// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of play against real files: what a session leaves in it, its chain across
// appends and restarts, a torn end ended and passed over, a record deleted or refused, and
// the log and the save as they were. Each test keeps its files in a temporary folder.
#include "game/GameModel.h"
#include "session/PlayRecord.h"
#include "session/RecordFormat.h"
#include "session/Session.h"
#include "support/FixedRegional.h"
#include "support/TestClock.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace RecordFormat;

namespace {

QDateTime at(int minute, int second, int ms = 0)
{
    return QDateTime(QDate(2027, 1, 4), QTime(6, minute, second, ms), Qt::UTC);
}

// The lines of a record, each without its CR LF.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The record read as the format says: the lines of `torn` (counted from 0) fail and are passed
// over; every other line holds against the line before it that held.
bool chainHolds(const QByteArray &bytes, const QList<int> &torn = {})
{
    QByteArray previous = firstPreviousHash();
    const QList<QByteArray> lines = linesOf(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        if (holds(lines[i], previous) == torn.contains(i)) {
            qWarning("line %d: %s", i, lines[i].constData());
            return false;
        }
        if (!torn.contains(i))
            previous = *hashField(lines[i]);
    }
    return true;
}

// The lines' texts, their hashes left out.
QList<QByteArray> textsOf(const QByteArray &bytes)
{
    QList<QByteArray> texts;
    for (const QByteArray &line : linesOf(bytes))
        texts.append(line.size() > hashLength ? line.chopped(hashLength + 1) : line);
    return texts;
}

// A session of its own in `folder` (or a temporary one), its clock stopped.
struct SessionUnderTest
{
    QTemporaryDir temporary;
    QString folder;
    TestClock clock;
    RegionalSettings regional = fixedRegional();
    GameModel game{ clock };
    std::unique_ptr<Session> session;

    explicit SessionUnderTest(const QString &inFolder = QString())
        : folder(inFolder.isEmpty() ? temporary.path() : inFolder)
    {
        QDir().mkpath(folder);
        clock.freezeAt(at(12, 58, 1));
        session = std::make_unique<Session>(
                game, clock, regional,
                SessionFiles{ folder, QStringLiteral("mid.cdk"), QStringLiteral("played.cdk") });
        // As the program starts.
        session->startLog();
        game.deal();
    }
    QString path(const QString &name) const { return QDir(folder).filePath(name); }
    QByteArray record() const { return fileBytes(path(QStringLiteral("played.cdk"))); }
    QByteArray log() const { return fileBytes(path(QStringLiteral("mid.cdk"))); }

    // One spread dealt as `cards`, guessed with `hits` right, revealed; the error it raised.
    QString play(const std::array<std::int32_t, 5> &cards, int hits)
    {
        if (game.spreadScored())
            game.newSpread();
        game.setCards(cards);
        for (int card = 0; card < GameModel::kCards; ++card)
            game.guess(card, card < hits ? cards[card] : (cards[card] + 1) % 5);
        return failureOf([&] { game.reveal(); });
    }
};

const QByteArray header = "clairdeck-record\t1";

} // namespace

class PlayRecordTest : public QObject
{
    Q_OBJECT

private slots:
    // Every spread and the save, each session named by when it began.
    void aSessionIsRecorded()
    {
        SessionUnderTest test;
        test.game.setPlayerName(QStringLiteral("Anna\tMaria"));
        test.clock.freezeAt(at(13, 0, 250));
        test.session->start();
        test.clock.freezeAt(at(13, 5, 412));
        QCOMPARE(test.play({ 2, 1, 4, 4, 4 }, 2), QStringLiteral("(no error)"));
        test.clock.freezeAt(at(13, 11, 950));
        QCOMPARE(test.play({ 0, 3, 3, 1, 2 }, 1), QStringLiteral("(no error)"));
        test.clock.freezeAt(at(13, 20, 30));
        QVERIFY(!test.session->saveAs(QStringLiteral("Road")));
        test.clock.freezeAt(at(14, 0, 0));
        QCOMPARE(test.play({ 4, 4, 4, 4, 4 }, 5), QStringLiteral("(no error)"));

        const QByteArray road = fileBytes(test.path(QStringLiteral("Road.txt")));
        QVERIFY(road.startsWith("1 Score: 40 %\r\n2 Score: 20 %\r\n\r\nAnna\tMaria has scored"));
        QCOMPARE(textsOf(test.record()),
                 QList<QByteArray>({
                         header,
                         "spread\t2027-01-04T06:13:05.412Z\t2027-01-04T06:13:00.250Z\t1\t"
                         "Anna\\tMaria\t21444\t21000\t40",
                         "spread\t2027-01-04T06:13:11.950Z\t2027-01-04T06:13:00.250Z\t2\t"
                         "Anna\\tMaria\t03312\t04423\t20",
                         "saved\t2027-01-04T06:13:20.030Z\t2027-01-04T06:13:00.250Z\t"
                         "Anna\\tMaria\tRoad\t"
                                 + QCryptographicHash::hash(road, QCryptographicHash::Sha256)
                                           .toHex(),
                         // After a save the spreads count from 1 again: a new session.
                         "spread\t2027-01-04T06:14:00.000Z\t2027-01-04T06:13:20.030Z\t1\t"
                         "\t44444\t44444\t100",
                 }));
        QVERIFY(chainHolds(test.record()));
        QVERIFY(test.record().endsWith("\r\n"));
        QCOMPARE(test.record().count("\r\n"), 5);
    }

    // The session the program starts with is the one its start began.
    void theFirstSessionBeginsAtTheStart()
    {
        SessionUnderTest test;
        test.clock.freezeAt(at(13, 1));
        test.play({ 0, 1, 2, 3, 4 }, 0);
        QCOMPARE(textsOf(test.record()).value(1),
                 QByteArray("spread\t2027-01-04T06:13:01.000Z\t2027-01-04T06:12:58.001Z\t1\t"
                            "\t01234\t12340\t0"));
    }

    // A program started again appends to the record; what it held stays byte for byte.
    void appendsAcrossRestarts()
    {
        QTemporaryDir folder;
        QByteArray before;
        {
            SessionUnderTest first(folder.path());
            first.play({ 1, 1, 1, 1, 1 }, 3);
            before = first.record();
        }
        SessionUnderTest second(folder.path());
        second.play({ 2, 2, 2, 2, 2 }, 1);
        QVERIFY(second.record().startsWith(before));
        QCOMPARE(textsOf(second.record()).size(), 3);
        QCOMPARE(textsOf(second.record()).count(header), 1);
        QVERIFY(chainHolds(second.record()));
    }

    void aTornEndIsEndedAndPassedOver_data()
    {
        QTest::addColumn<int>("cut"); // bytes cut off a record of a header and two spreads
        QTest::addColumn<QByteArray>("ending"); // what the program ends the cut record with
        QTest::addColumn<QList<int>>("torn");
        // clang-format off
        QTest::newRow("cut inside the last line")   << 30 << QByteArray("\r\n") << QList<int>{ 2 };
        QTest::newRow("cut inside its hash")        << 3  << QByteArray("\r\n") << QList<int>{ 2 };
        QTest::newRow("cut before its line end")    << 2  << QByteArray("\r\n") << QList<int>{};
        QTest::newRow("cut between CR and LF")      << 1  << QByteArray("\n")   << QList<int>{};
        // clang-format on
    }

    void aTornEndIsEndedAndPassedOver()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, ending);
        QFETCH(QList<int>, torn);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("played.cdk"));
        PlayRecord record(path, QStringLiteral("played.cdk"));
        record.append("first");
        record.append("second");
        const QByteArray whole = fileBytes(path);
        writeFile(path, whole.chopped(cut));

        record.append("third");
        record.append("fourth");

        const QByteArray after = fileBytes(path);
        QVERIFY(after.startsWith(whole.chopped(cut) + ending));
        QCOMPARE(textsOf(after).mid(3), QList<QByteArray>({ "third", "fourth" }));
        QVERIFY(chainHolds(after, torn));
    }

    // A record with no line that holds (new, empty, or its header torn) begins with a header.
    void aRecordWithoutAGoodLineBeginsWithItsHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the file as found; none when missing
        QTest::addColumn<QList<int>>("torn");
        // clang-format off
        QTest::newRow("missing")       << QByteArray()                 << QList<int>{};
        QTest::newRow("empty")         << QByteArray("")               << QList<int>{};
        QTest::newRow("torn header")   << QByteArray("clairdeck-rec")  << QList<int>{ 0 };
        // clang-format on
    }

    void aRecordWithoutAGoodLineBeginsWithItsHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, torn);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("played.cdk"));
        if (!bytes.isNull())
            writeFile(path, bytes);
        PlayRecord(path, QStringLiteral("played.cdk")).append("first");
        const QByteArray after = fileBytes(path);
        QVERIFY(after.startsWith(bytes));
        QCOMPARE(textsOf(after).mid(torn.size()), QList<QByteArray>({ header, "first" }));
        QVERIFY(chainHolds(after, torn));
    }

    // The end is found beyond the first stretch read: a line longer than it, and a record of
    // many lines of which only the end is read.
    void longRecordsChainAtTheirEnd()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("played.cdk"));
        PlayRecord record(path, QStringLiteral("played.cdk"));
        record.append(QByteArray(200'000, 'x'));
        record.append("after the long line");
        QVERIFY(chainHolds(fileBytes(path)));

        QByteArray many;
        QByteArray previous = firstPreviousHash();
        for (const QByteArray &text : { header, QByteArray(100'000, 'y') }) {
            many += chained(previous, text) + "\r\n";
            previous = chainHash(previous, text);
        }
        for (int i = 0; i < 5000; ++i) {
            const QByteArray text = "line " + QByteArray::number(i);
            many += chained(previous, text) + "\r\n";
            previous = chainHash(previous, text);
        }
        writeFile(path, many);
        record.append("the last");
        const QList<QByteArray> lines = linesOf(fileBytes(path));
        QCOMPARE(lines.back(), chained(previous, "the last"));
        QCOMPARE(lines.size(), 5003);
    }

    // Deleted while the program runs, the record begins again at the next reveal.
    void aDeletedRecordBeginsAgain()
    {
        SessionUnderTest test;
        test.play({ 0, 0, 0, 0, 0 }, 1);
        QVERIFY(QFile::remove(test.path(QStringLiteral("played.cdk"))));
        test.play({ 3, 3, 3, 3, 3 }, 2);
        const QList<QByteArray> texts = textsOf(test.record());
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], header);
        QVERIFY(texts[1].endsWith("\t2\t\t33333\t33444\t40"));
        QVERIFY(chainHolds(test.record()));
    }

    // A record that cannot be written is reported as the log's failures are; the log gets
    // its line as before. A log that cannot be written is still counted in the record, and
    // its failure is the one reported.
    void writeFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<bool>("recorded");
        // clang-format off
        QTest::newRow("record immutable")       << "record immutable"  << "File access denied" << true  << false;
        QTest::newRow("folder immutable")       << "folder immutable"  << "File access denied" << true  << false;
        QTest::newRow("record is a folder")     << "record is a folder" << "File access denied" << true << false;
        QTest::newRow("log deleted")            << "log deleted"       << "File not found"     << false << true;
        // clang-format on
    }

    void writeFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, logged);
        QFETCH(bool, recorded);
        QTemporaryDir outer;
        SessionUnderTest test(outer.filePath(QStringLiteral("folder")));
        test.play({ 1, 2, 3, 4, 0 }, 5);
        const QByteArray logBefore = test.log();
        const QByteArray recordBefore = test.record();
        std::unique_ptr<ImmutableFolder> lock;
        if (fault == u"record immutable" || fault == u"folder immutable") {
            if (fault == u"folder immutable")
                QVERIFY(QFile::remove(test.path(QStringLiteral("played.cdk"))));
            lock = std::make_unique<ImmutableFolder>(
                    fault == u"record immutable" ? test.path(QStringLiteral("played.cdk"))
                                                 : test.folder);
            if (!lock->ok())
                QSKIP("chattr +i is not available or not permitted here");
        } else if (fault == u"record is a folder") {
            QVERIFY(QFile::remove(test.path(QStringLiteral("played.cdk"))));
            QVERIFY(QDir(test.folder).mkdir(QStringLiteral("played.cdk")));
        } else {
            QVERIFY(QFile::remove(test.path(QStringLiteral("mid.cdk"))));
        }

        QCOMPARE(test.play({ 1, 2, 3, 4, 0 }, 1), message);

        lock.reset();
        if (logged)
            QCOMPARE(test.log(), logBefore + "2 Score: 20 %\r\n");
        if (recorded) {
            QCOMPARE(textsOf(test.record()).size(), 3);
            QVERIFY(textsOf(test.record()).back().endsWith("\t12340\t13401\t20"));
            QVERIFY(chainHolds(test.record()));
        } else if (fault != u"record is a folder") {
            QCOMPARE(test.record(), fault == u"folder immutable" ? QByteArray() : recordBefore);
        }
    }

    // A save that is done stays done when the record cannot note it: the failure is
    // returned, the saved file and the log are complete, and the next session has begun.
    void aSaveTheRecordCannotNote()
    {
        SessionUnderTest test;
        test.game.setPlayerName(QStringLiteral("Anna"));
        test.session->start();
        test.play({ 0, 1, 2, 3, 4 }, 2);
        ImmutableFolder lock(test.path(QStringLiteral("played.cdk")));
        if (!lock.ok())
            QSKIP("chattr +i is not available or not permitted here");
        const auto failure = test.session->saveAs(QStringLiteral("Road"));
        QVERIFY(failure);
        QCOMPARE(failure->message(), QStringLiteral("File access denied"));
        QCOMPARE(fileBytes(test.path(QStringLiteral("Road.txt"))), test.log());
        QVERIFY(test.log().endsWith("Printet by Clairdeck 1.0.\r\n"));
        QCOMPARE(test.game.playerName(), QString());
        QCOMPARE(test.game.rawSpreadNumber(), 1);
    }
};

QTEST_GUILESS_MAIN(PlayRecordTest)
#include "tst_playrecord.moc"
