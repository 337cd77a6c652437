// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of the record of play: what the game writes is what the report reads back, and
// the chain is SHA-256 as any tool computes it.
#include "session/RecordFormat.h"

#include <QStringDecoder>
#include <QTest>

#include <iterator>
#include <random>

using namespace RecordFormat;

namespace {

const QDateTime sessionBegan(QDate(2027, 1, 4), QTime(6, 12, 58, 1), Qt::UTC);

// The expected hashes were computed apart from Qt, each over the previous hash, a TAB and the
// line's text, e.g. for the header:
//   printf '%s\tclairdeck-record\t1'
//   0000000000000000000000000000000000000000000000000000000000000000 | sha256sum
// and for the next line with the header's hash in place of the zeros.
const QByteArray headerHash = "7cea62b5eaae94772b53526ec1351c24ccabc4b6ebca877dc2c601d44b86dbbc";
// Covers headerHash, a TAB and the spread line's text, so any change to the header's expected hash
// forces this one and savedHash to be computed again.
const QByteArray spreadHash = "08a0439bfa475bb4e443a6516c1851f8887609a092a71288c54a61487c25dbf5";
// printf 'x' | sha256sum
const QByteArray xHash = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
const QByteArray savedHash = "81e6239ffb52a330453859792facfbd93add8a210b61aeb1ab9163ed580722c4";

const QByteArray headerLine = "clairdeck-record\t1\t" + headerHash;
// Fields in order: kind, time, session start, spread number, player, cards, guesses, score, hash.
// Cards and guesses are one digit per place without separators, so { 0, 3, 1, 4, 2 } becomes
// 03142.
const QByteArray spreadLine =
        "spread\t2027-01-04T06:13:05.412Z\t2027-01-04T06:12:58.001Z\t1\tAnna\t"
        "03142\t03211\t40\t"
        + spreadHash;
// The doubled backslashes are C++ spelling: the bytes hold two backslashes for the one in the
// name, and a backslash with the letter t for the TAB in the session name. The ë is its two UTF-8
// bytes, c3 ab.
const QByteArray savedLine = "saved\t2027-01-04T06:13:20.030Z\t2027-01-04T06:12:58.001Z\t"
                             "Zo\xc3\xab \\\\ Li\tRoad\\tTrip\t"
        + xHash + '\t' + savedHash;

// The values behind spreadLine. Cards and guesses agree in the first two of five places (0 and 3),
// which is the score of 40; writing and parsing are both checked against these values.
Spread annasSpread()
{
    return Spread{ QDateTime(QDate(2027, 1, 4), QTime(6, 13, 5, 412), Qt::UTC),
                   sessionBegan,
                   1,
                   QStringLiteral("Anna"),
                   { 0, 3, 1, 4, 2 },
                   { 0, 3, 2, 1, 1 },
                   40 };
}

Saved roadTrip()
{
    return Saved{ QDateTime(QDate(2027, 1, 4), QTime(6, 13, 20, 30), Qt::UTC), sessionBegan,
                  QStringLiteral("Zoë \\ Li"), QStringLiteral("Road\tTrip"), fileHash("x") };
}

} // namespace

// Checks both directions against the constants above: values to line through chained(), and line
// to values through parseLine(). holds() is tested apart from parseLine(), since a line can be
// well formed and still not belong to the chain. The slots share only constants, so they can run
// alone or in any order.
class TestRecordFormat : public QObject
{
    Q_OBJECT

private slots:
    void linesAreWrittenAndChainedAsDocumented()
    {
        // Checked first because roadTrip() uses fileHash() itself: a wrong file hash shows here
        // rather than as a difference somewhere in savedLine.
        QCOMPARE(fileHash("x"), xHash);
        QCOMPARE(chained(firstPreviousHash(), headerText()), headerLine);
        QCOMPARE(chained(headerHash, spreadText(annasSpread())), spreadLine);
        QCOMPARE(chained(spreadHash, savedText(roadTrip())), savedLine);
    }

    void linesReadBackWithTheirChain()
    {
        QVERIFY(holds(headerLine, firstPreviousHash()));
        QVERIFY(holds(spreadLine, headerHash));
        QVERIFY(holds(savedLine, spreadHash));
        // An untouched line fails against another predecessor's hash. The first case is a spread
        // line standing where the header belongs, the second a record whose spread line was taken
        // out.
        QVERIFY(!holds(spreadLine, firstPreviousHash()));
        QVERIFY(!holds(savedLine, headerHash));

        const auto header = parseLine(headerLine);
        // QVERIFY returns from the test on failure, so the -> below is not reached on an empty
        // result. The same guard stands before the spread and saved fields.
        QVERIFY(header);
        QCOMPARE(header->kind, Kind::Header);
        QCOMPARE(header->version, qint64(1));
        QCOMPARE(header->hash, headerHash);

        const auto spread = parseLine(spreadLine);
        QVERIFY(spread);
        QCOMPARE(spread->kind, Kind::Spread);
        const Spread expected = annasSpread();
        QCOMPARE(spread->spread.time, expected.time);
        QCOMPARE(spread->spread.session, expected.session);
        QCOMPARE(spread->spread.spreadNumber, expected.spreadNumber);
        QCOMPARE(spread->spread.player, expected.player);
        QVERIFY(spread->spread.cards == expected.cards);
        QVERIFY(spread->spread.guesses == expected.guesses);
        QCOMPARE(spread->spread.score, expected.score);
        QCOMPARE(spread->hash, spreadHash);

        const auto saved = parseLine(savedLine);
        QVERIFY(saved);
        QCOMPARE(saved->kind, Kind::Saved);
        QCOMPARE(saved->saved.player, QStringLiteral("Zoë \\ Li"));
        QCOMPARE(saved->saved.sessionName, QStringLiteral("Road\tTrip"));
        QCOMPARE(saved->saved.fileHash, xHash);
        QCOMPARE(saved->saved.time, roadTrip().time);
    }

    void aChangedLineNoLongerHolds()
    {
        QByteArray changed = spreadLine;
        // The TABs tie the match to the whole score field. 60 is as well formed as 40, so
        // parseLine() still accepts the line; only the hash tells that it was changed.
        changed.replace("\t40\t", "\t60\t");
        QVERIFY(parseLine(changed));
        QVERIFY(!holds(changed, headerHash));
        // One byte short leaves 63 of the 64 hash digits, as when writing stops early: holds()
        // refuses the line and hashField() finds no hash to return.
        QVERIFY(!holds(spreadLine.chopped(1), headerHash)); // torn
        QVERIFY(!hashField(spreadLine.chopped(1)));
    }

    void textFieldsEscapeOnlyTheirFour()
    {
        // Ends in a backslash followed by the letter t. Escaping doubles the backslash, and
        // unescaping must give the two characters back, not a TAB; %1 passes through unchanged.
        const QString text = QStringLiteral("a\\b\tc\rd\ne %1 \\t");
        const QString escaped = escape(text);
        QCOMPARE(escaped, QStringLiteral("a\\\\b\\tc\\rd\\ne %1 \\\\t"));
        QCOMPARE(unescape(escaped), std::optional<QString>(text));
        QCOMPARE(unescape(QString()), std::optional<QString>(QString()));
        for (const QString &bad : { QStringLiteral("\\"), QStringLiteral("a\\x"),
                                    QStringLiteral("\\T"), QStringLiteral("a\tb") })
            QVERIFY2(!unescape(bad), qPrintable(bad));
    }

    void timestampsInUtcToTheMillisecond()
    {
        const QDateTime local =
                QDateTime(QDate(2027, 1, 4), QTime(7, 13, 0, 123), Qt::OffsetFromUTC, 3600);
        QCOMPARE(timestamp(local), QStringLiteral("2027-01-04T06:13:00.123Z"));
        QCOMPARE(parseTimestamp(u"2027-01-04T06:13:00.123Z"),
                 std::optional<QDateTime>(local.toUTC()));
        for (const char *bad :
             { "2027-01-04T06:13:00.12Z", "2027-01-04T06:13:00.123", "2027-01-04 06:13:00.123Z",
               "2027-02-30T06:13:00.123Z", "2027-01-04T24:13:00.123Z", "2027-01-04T06:13:00,123Z" })
            QVERIFY2(!parseTimestamp(QString::fromLatin1(bad)), bad);
    }

    // The times are read from their digits: every day of years the calendar treats apart, and
    // days past the end of each month, against Qt's own calendar and clock.
    void timestampsReadAsQtReadsTheirDate()
    {
        // 100 and 1900 have no leap day while 400, 1600 and 2000 have one; 1969 and 1970 lie on
        // either side of the epoch, where the milliseconds turn from negative to positive.
        for (const int year : { 1, 4, 100, 400, 1600, 1900, 1969, 1970, 2000, 2024, 2027, 9999 })
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= 32; ++day) {
                    const QDate date(year, month, day);
                    // Always a valid time, so the date alone decides whether the text may be read.
                    // For 29 February 2024 it gives 08:29:08.024.
                    const QTime clock(year % 24, day % 60, month * 4, year % 1000);
                    // Written from the loop's numbers, not from date, because an invalid QDate
                    // such as 30 February has no text of its own to offer.
                    const QString text = QString::asprintf(
                            "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", year, month, day, clock.hour(),
                            clock.minute(), clock.second(), clock.msec());
                    const auto read = parseTimestamp(text);
                    QVERIFY2(read.has_value() == date.isValid(), qPrintable(text));
                    if (read)
                        QCOMPARE(read->toMSecsSinceEpoch(),
                                 QDateTime(date, clock, Qt::UTC).toMSecsSinceEpoch());
                }
        for (const char *bad :
             { "0000-01-01T00:00:00.000Z", "2027-13-01T00:00:00.000Z", "2027-00-01T00:00:00.000Z",
               "2027-01-00T00:00:00.000Z", "2027-01-01T00:60:00.000Z", "2027-01-01T00:00:60.000Z" })
            QVERIFY2(!parseTimestamp(QString::fromLatin1(bad)), bad);
    }

    // A name is taken when Qt's UTF-8 decoder and unescape() take it, whatever its bytes, and
    // reads back as they make it.
    void namesTakenAsQtDecodesThem()
    {
        // Escapes good and bad, and UTF-8 at the edges of what it may hold.
        const QByteArray pieces[] = { "a",
                                      "\\\\",
                                      "\\t",
                                      "\\",
                                      "\\x",
                                      "\\n",
                                      "\\r",
                                      "\t",
                                      "\r",
                                      "\xc3\xa9",
                                      "\xc3",
                                      "\xa9",
                                      "\xe7\x8e\x8b",
                                      "\xe7\x8e",
                                      "\xed\x9f\xbf",
                                      "\xed\xa0\x80",
                                      "\xef\xbb\xbf",
                                      "\xef\xbf\xbf",
                                      "\xc0\xaf",
                                      "\xc1\xbf",
                                      "\xe0\x80\xaf",
                                      "\xe0\xa0\x80",
                                      "\xf0\x8f\xbf\xbf",
                                      "\xf0\x90\x80\x80",
                                      "\xf4\x8f\xbf\xbf",
                                      "\xf4\x90\x80\x80",
                                      "\xf5\x80\x80\x80",
                                      "\xff",
                                      QByteArray("\0", 1) };
        const QByteArray t1 = "2027-01-04T06:13:05.412Z";
        std::mt19937 random(20270104);
        for (int round = 0; round < 20000; ++round) {
            QByteArray name;
            // Zero to four pieces, so an empty name occurs too. Pieces that are bad alone can be
            // good together: c3 followed by a9 is é, and two single backslashes are one escaped
            // backslash.
            for (int n = int(random() % 5); n > 0; --n)
                name += pieces[random() % std::size(pieces)];
            // Stateless makes a sequence cut off at the end an error instead of a start to be
            // continued. A new decoder each round keeps an earlier error from staying set.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // Storing the result as a QString does the decoding; the call by itself returns a
            // proxy, and hasError() would be asked too soon.
            const QString decoded = decoder(name);
            const std::optional<QString> expected =
                    decoder.hasError() ? std::nullopt : unescape(decoded);
            // A raw TAB in the name splits it into one field more, so parseLine() must refuse the
            // line, just as unescape() refuses the name.
            const QByteArray text =
                    "spread\t" + t1 + '\t' + t1 + "\t1\t" + name + "\t01234\t01234\t100";
            const auto read = parseLine(chained(headerHash, text));
            QVERIFY2(read.has_value() == expected.has_value(), name.toHex().constData());
            if (read)
                QCOMPARE(read->spread.player, *expected);
        }
    }

    // One SHA-256 kept for many lines checks each as a new one would.
    void aKeptHashChecksEachLineAfresh()
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray changed = spreadLine;
        changed.replace("\t40\t", "\t60\t");
        // The second round begins with the hash object last used on a torn line, so state left by
        // a refused line would show as well as state left by a good one.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(holds(headerLine, firstPreviousHash(), hash));
            QVERIFY(holds(spreadLine, headerHash, hash));
            QVERIFY(!holds(changed, headerHash, hash));
            QVERIFY(!holds(spreadLine, firstPreviousHash(), hash));
            QVERIFY(!holds(spreadLine.chopped(1), headerHash, hash));
        }
    }

    void rejectsMalformedLines_data()
    {
        QTest::addColumn<QByteArray>("line");

        // Well formed but not the hash of these rows. parseLine() does not check the chain, so
        // each row is refused for its own fault.
        const QByteArray hash = '\t' + spreadHash;
        const QByteArray t1 = "2027-01-04T06:13:05.412Z";
        // clang-format off
        QTest::newRow("empty")              << QByteArray();
        QTest::newRow("no hash")            << QByteArray("clairdeck-record\t1");
        QTest::newRow("upper-case hash")    << "clairdeck-record\t1\t" + headerHash.toUpper();
        QTest::newRow("short hash")         << "clairdeck-record\t1\t" + headerHash.chopped(1);
        QTest::newRow("other word")         << "spreads\t" + t1 + '\t' + t1 + "\t1\tA\t01234\t01234\t100" + hash;
        QTest::newRow("field missing")      << "spread\t" + t1 + '\t' + t1 + "\t1\tA\t01234\t100" + hash;
        QTest::newRow("field too many")     << "spread\t" + t1 + '\t' + t1 + "\t1\tA\tB\t01234\t01234\t100" + hash;
        QTest::newRow("symbol 5")           << "spread\t" + t1 + '\t' + t1 + "\t1\tA\t01235\t01234\t100" + hash;
        QTest::newRow("four cards")         << "spread\t" + t1 + '\t' + t1 + "\t1\tA\t0123\t01234\t100" + hash;
        QTest::newRow("bad time")           << "spread\t2027-01-04\t" + t1 + "\t1\tA\t01234\t01234\t100" + hash;
        QTest::newRow("no spread number")   << "spread\t" + t1 + '\t' + t1 + "\t\tA\t01234\t01234\t100" + hash;
        // One digit more than the ten of -2147483648, which emptyNamesAndWrappedNumbersReadBack()
        // expects to be accepted.
        QTest::newRow("eleven digits")      << "spread\t" + t1 + '\t' + t1 + "\t12345678901\tA\t01234\t01234\t100" + hash;
        QTest::newRow("bad escape")         << "spread\t" + t1 + '\t' + t1 + "\t1\tA\\x\t01234\t01234\t100" + hash;
        QTest::newRow("not UTF-8")          << "spread\t" + t1 + '\t' + t1 + "\t1\tA\xff\t01234\t01234\t100" + hash;
        QTest::newRow("short file hash")    << "saved\t" + t1 + '\t' + t1 + "\tA\tRoad\t" + xHash.chopped(1) + hash;
        QTest::newRow("header no version")  << "clairdeck-record\t" + headerHash;
        // clang-format on
    }

    void rejectsMalformedLines()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!parseLine(line));
    }

    void emptyNamesAndWrappedNumbersReadBack()
    {
        Spread spread = annasSpread();
        spread.player.clear();
        // The lowest 32-bit int, which a counter reaches by wrapping past 2147483647. It must keep
        // its sign and all ten digits.
        spread.spreadNumber = -2147483648LL;
        const QByteArray line = chained(headerHash, spreadText(spread));
        // The two TABs in a row are the empty player name: the field stays, so the number of
        // fields does not change.
        QVERIFY(line.contains("\t-2147483648\t\t03142\t"));
        const auto read = parseLine(line);
        QVERIFY(read);
        QCOMPARE(read->spread.player, QString());
        QCOMPARE(read->spread.spreadNumber, spread.spreadNumber);
    }
};

QTEST_GUILESS_MAIN(TestRecordFormat)
#include "tst_recordformat.moc"
