// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of the session log: what the game writes is what the report reads back.
#include "session/SessionLogFormat.h"

#include <QTest>

// Checks the log format in both directions against lines written out in full: each valid row is
// first built from its values and compared with the literal, then that literal is parsed and must
// give the values back. Malformed lines go to both parsers, and neither may accept them. The tests
// share no state, so a new case is just another row in the data function of its group.
class TestLogFormat : public QObject
{
    Q_OBJECT

private slots:
    void spreadLineReadsBack_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("percent");
        // QTest turns the plain literals of the rows into QString from UTF-8, which the names
        // outside ASCII further down rely on.
        QTest::addColumn<QString>("line");

        // clang-format off
        QTest::newRow("first spread")   << 1 << 0 << "1 Score: 0 %";
        QTest::newRow("a later one")    << 3 << 40 << "3 Score: 40 %";
        QTest::newRow("all hits")       << 12 << 100 << "12 Score: 100 %";
        // The largest int has ten digits and must be read; rejectsOtherLines has the eleven-digit
        // numbers that must not be.
        QTest::newRow("ten digits")     << 2147483647 << 100 << "2147483647 Score: 100 %";
        // A spread line may carry a negative score, unlike the overall score of a summary line,
        // where -30 is refused.
        QTest::newRow("out of range")   << 4 << -20 << "4 Score: -20 %";
        // clang-format on
    }

    void spreadLineReadsBack()
    {
        QFETCH(int, number);
        QFETCH(int, percent);
        QFETCH(QString, line);
        QCOMPARE(SessionLogFormat::spreadLine(number, percent), line);
        const auto read = SessionLogFormat::parseSpreadLine(line);
        // A failed QVERIFY leaves the test function, so the result is not dereferenced when
        // parsing failed.
        QVERIFY(read);
        // The parsed numbers are qint64, and QCOMPARE wants the same type on both sides.
        QCOMPARE(read->number, qint64(number));
        QCOMPARE(read->percent, qint64(percent));
    }

    void summaryLineReadsBack_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("overall");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("line");

        // clang-format off
        QTest::newRow("plain")              << "Anna" << 30 << "14:03:27" << "12.03.2001"
                                            << "Anna has scored 30 % overall. Time: 14:03:27. Date 12.03.2001.";
        // With no name the line starts with the blank before "has". The same line without that
        // blank is refused, see "no blank before has".
        QTest::newRow("no name")            << "" << 0 << "2:03:27 PM" << "3/5/2009"
                                            << " has scored 0 % overall. Time: 2:03:27 PM. Date 3/5/2009.";
        // The name holds the marks of a summary line itself. Splitting at the first " has scored "
        // would give player "Bo" and 3 %; the right split is at the last one, with 100 %.
        QTest::newRow("name has scored")    << "Bo has scored 3 % overall. Time: x" << 100 << "14.03.27" << "15-12-2026"
                                            << "Bo has scored 3 % overall. Time: x has scored 100 % overall. Time: 14.03.27. Date 15-12-2026.";
        // A ". Date " inside the name comes before the score and must not be taken for the date
        // mark.
        QTest::newRow("name with a date")   << "J. Date. Date 1." << 20 << "14:03:27" << "2026-12-15"
                                            << "J. Date. Date 1. has scored 20 % overall. Time: 14:03:27. Date 2026-12-15.";
        // Values that look like placeholders must stay as they are. Filling a pattern by chained
        // arg() calls would replace the %1 or %2 of a value already inserted.
        QTest::newRow("%1 and %2")          << "%1 %2" << 40 << "%2" << "%1"
                                            << "%1 %2 has scored 40 % overall. Time: %2. Date %1.";
        // Blanks belong to the values: nothing is trimmed in writing or in reading, so two blanks
        // follow "Maria" and one stands before the full stop after the time.
        QTest::newRow("blanks")             << "  Anna Maria " << 60 << " 2:03:27 PM " << "15. 12. 2026"
                                            << "  Anna Maria  has scored 60 % overall. Time:  2:03:27 PM . Date 15. 12. 2026.";
        QTest::newRow("not Latin")          << "李小龍 Zoë" << 80 << "14:03:27" << "15.12.2026"
                                            << "李小龍 Zoë has scored 80 % overall. Time: 14:03:27. Date 15.12.2026.";
        // clang-format on
    }

    void summaryLineReadsBack()
    {
        QFETCH(QString, player);
        QFETCH(int, overall);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, line);
        QCOMPARE(SessionLogFormat::summaryLine(player, overall, time, date), line);
        const auto read = SessionLogFormat::parseSummaryLine(line);
        QVERIFY(read);
        QCOMPARE(read->player, player);
        QCOMPARE(read->overallPercent, qint64(overall));
        QCOMPARE(read->time, time);
        QCOMPARE(read->date, date);
    }

    // The text is compared letter for letter, so "Printet" must stay as it is;
    // rejectsOtherLines_data uses the same line.
    void closingLineKeepsItsSpelling()
    {
        QCOMPARE(SessionLogFormat::closingLine(), QStringLiteral("Printet by Clairdeck 1.0."));
    }

    // Most rows change one detail of a line that would otherwise be read, so that a failure points
    // to the rule that was loosened.
    void rejectsOtherLines_data()
    {
        QTest::addColumn<QString>("line");

        // clang-format off
        QTest::newRow("empty")                  << "";
        QTest::newRow("closing line")           << "Printet by Clairdeck 1.0.";
        QTest::newRow("no blank before %")      << "3 Score: 40%";
        QTest::newRow("blank after %")          << "3 Score: 40 % ";
        QTest::newRow("blank before number")    << " 3 Score: 40 %";
        QTest::newRow("two blanks")             << "3  Score: 40 %";
        QTest::newRow("small s")                << "3 score: 40 %";
        QTest::newRow("no spread number")       << "Score: 40 %";
        QTest::newRow("no score")               << "3 Score:  %";
        QTest::newRow("negative spread")        << "-1 Score: 0 %";
        QTest::newRow("eleven-digit spread")    << "12345678901 Score: 0 %";
        QTest::newRow("eleven-digit score")     << "3 Score: 12345678901 %";
        QTest::newRow("no final full stop")     << "Anna has scored 30 % overall. Time: 14:03:27. Date 12.03.2001";
        // Three digits, as in 100, are accepted for the overall score; a fourth is not.
        QTest::newRow("four-digit overall")     << "Anna has scored 1000 % overall. Time: 14:03:27. Date 12.03.2001.";
        QTest::newRow("negative overall")       << "Anna has scored -30 % overall. Time: 14:03:27. Date 12.03.2001.";
        QTest::newRow("no blank before % overall") << "Anna has scored 30% overall. Time: 14:03:27. Date 12.03.2001.";
        QTest::newRow("no date mark")           << "Anna has scored 30 % overall. Time: 14:03:27 Date 12.03.2001.";
        QTest::newRow("no time mark")           << "Anna has scored 30 % overall. 14:03:27. Date 12.03.2001.";
        // Both marks are there, but in the wrong order, so finding each one somewhere in the line
        // is not enough.
        QTest::newRow("date mark before time")  << "Anna has scored 30 % overall. Date 12.03.2001. Time: 14:03:27.";
        QTest::newRow("scored without has")     << "Anna scored 30 % overall. Time: 14:03:27. Date 12.03.2001.";
        QTest::newRow("no blank before has")    << "has scored 30 % overall. Time: 14:03:27. Date 12.03.2001.";
        // clang-format on
    }

    // Each line goes to both parsers, so a broken spread line must not pass as a summary line
    // either, nor the other way round.
    void rejectsOtherLines()
    {
        QFETCH(QString, line);
        QVERIFY(!SessionLogFormat::parseSpreadLine(line));
        QVERIFY(!SessionLogFormat::parseSummaryLine(line));
    }
};

QTEST_GUILESS_MAIN(TestLogFormat)
#include "tst_logformat.moc"
