// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers, division, the title and full-stop rules, the generator and regional formats.
#include "platform/runtime/ProgramTitle.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/TestClock.h"

#include <QtTest>
#include <clocale>

// Checks small value rules against tables of literal expectations: integer parsing, division,
// program titles, random draws and locale formats. A slot ending in _data fills the rows, and Qt
// Test then runs the slot of the same name once for each row. Refused input is expected as a
// PlatformError, and its exact text is compared. A TestClock stands in for the time of day, so the
// generator's seeds can be repeated. The one process-wide setting touched is LC_TIME, which goes
// back to "C" before anything is compared.
class ValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // Together the rows give the grammar: leading spaces, then an optional sign, then decimal
    // digits or a $ with hex digits, and nothing after them. The value of a refused row is a
    // filler that is not compared.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        // clang-format off
        QTest::newRow("plain")               << "12"                        << true  << 12;
        QTest::newRow("leading blanks")      << "   7"                      << true  << 7;
        QTest::newRow("minus")               << "-5"                        << true  << -5;
        QTest::newRow("plus")                << "+5"                        << true  << 5;
        QTest::newRow("hex")                 << "$F"                        << true  << 15;
        // Hex may fill all 32 bits and is then read as a signed pattern, so this is -1, while
        // decimal input stops at 2147483647. One more hex digit, as in $100000000, is an overflow.
        QTest::newRow("hex all bits")        << "$FFFFFFFF"                 << true  << -1;
        QTest::newRow("negative hex")        << "-$10"                      << true  << -16;
        QTest::newRow("largest")             << "2147483647"                << true  << 2147483647;
        // Written as a subtraction because 2147483648 does not fit in an int, so its negation
        // would be of a wider type.
        QTest::newRow("smallest")            << "-2147483648"               << true  << int(-2147483647 - 1);
        QTest::newRow("empty")               << ""                          << false << 0;
        QTest::newRow("blanks only")         << "  "                        << false << 0;
        QTest::newRow("sign only")           << "-"                         << false << 0;
        QTest::newRow("dollar only")         << "$"                         << false << 0;
        QTest::newRow("trailing blank")      << "7 "                        << false << 0;
        QTest::newRow("letter")              << "a"                         << false << 0;
        QTest::newRow("digits then letter")  << "1a"                        << false << 0;
        QTest::newRow("overflow")            << "2147483648"                << false << 0;
        QTest::newRow("hex overflow")        << "$100000000"                << false << 0;
        QTest::newRow("tab is no blank")     << "\t1"                       << false << 0;
        // U+0661 is a digit to Unicode, and QChar::isDigit would accept it; only the ASCII digits
        // may count.
        QTest::newRow("non-ASCII digit")     << QString::fromUtf8("\u0661") << false << 0;
        // This row and the next three look like QString::arg place markers. They must come back
        // unchanged in the error message, which would go wrong if the input were itself taken as a
        // pattern.
        QTest::newRow("%1")                  << "%1"                        << false << 0;
        QTest::newRow("%2 after digits")     << "12%2"                      << false << 0;
        QTest::newRow("%L1")                 << "%L1"                       << false << 0;
        QTest::newRow("%%")                  << "%%"                        << false << 0;
        // clang-format on
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        try {
            const int result = parseInteger(text);
            // Reached only when nothing was thrown, so a refused row that is accepted fails here
            // with its text.
            QVERIFY2(valid, qPrintable(QStringLiteral("accepted: ") + text));
            QCOMPARE(result, value);
        } catch (const PlatformError &error) {
            QVERIFY2(!valid, qPrintable(error.message()));
            // The expected text is joined with + rather than arg, so markers such as %1 in the
            // input stay as they are.
            QCOMPARE(error.message(),
                     QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value"));
        }
    }

    void divisionDropsTheRemainderAndRefusesZero()
    {
        // 46 * 15 is 690, and the remainder of 10 is dropped.
        QCOMPARE(checkedDivide(700, 15), 46);
        // -17.5 is cut towards zero; rounding down would give -18.
        QCOMPARE(checkedDivide(-35, 2), -17);
        try {
            checkedDivide(5, 0);
            // Without this line a division that returned normally would pass unnoticed.
            QFAIL("no error");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Division by zero"));
        }
    }

    // The title is the file name up to its first dot, with the first letter as it stands and the
    // others in lower case: CLAIRDECK.EXE gives Clairdeck, but clairdeck.test.bin keeps its small
    // c.
    void titleRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain")              << "/usr/bin/Clairdeck"      << "Clairdeck";
        QTest::newRow("upper case")         << "C:/Games/CLAIRDECK.EXE"  << "Clairdeck";
        QTest::newRow("two dots")           << "/opt/clairdeck.test.bin" << "clairdeck";
        QTest::newRow("first letter kept")  << "tst_Values"              << "tst_values";
        // clang-format on
    }

    void titleRule()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(programTitleFor(path), title);
    }

    // Worked out from the formula alone: state = state * 134775813 + 1 (mod 2^32), draw =
    // high 32 bits of state * range.
    void generatorDraws_data()
    {
        // Seed 0 traced: the states are 1, 134775814, 3698175007, 870078620 and 1172187917. Times
        // 5 and divided by 2^32 they give 0, 0, 4, 1 and 1, and the last state is the one expected
        // at the end. Seed 1 runs through the same states one step ahead.
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<quint32>("finalState");
        // clang-format off
        QTest::newRow("0")                   << 0u        << QList<int>{ 0, 0, 4, 1, 1 } << 1172187917u;
        QTest::newRow("1")                   << 1u        << QList<int>{ 0, 4, 1, 1, 3 } << 2884733762u;
        QTest::newRow("14:03:27.890")        << 50607890u << QList<int>{ 2, 3, 4, 2, 3 } << 3166327239u;
        QTest::newRow("last ms of the day")  << 86399999u << QList<int>{ 3, 4, 1, 1, 0 } << 658233048u;
        // clang-format on
    }

    void generatorDraws()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, draws);
        QFETCH(quint32, finalState);
        const TestClock clock;
        Random random(clock);
        // The explicit seed makes the clock irrelevant here, so it is not frozen.
        random.setSeed(seed);
        QList<int> got;
        for (int i = 0; i < draws.size(); ++i)
            got.append(random.next(5));
        QCOMPARE(got, draws);
        // Comparing the state as well shows that each draw advances it exactly once, and finds
        // errors that five draws between 0 and 4 could hide.
        QCOMPARE(random.seed(), finalState);
    }

    void randomizeSeedsFromMillisecondsSinceMidnightUtc()
    {
        TestClock clock;
        Random random(clock);
        // Frozen only after the generator was built, so the time has to be read by randomize and
        // not by the constructor. 14:03:27.890 is 50,400,000 + 180,000 + 27,890 = 50,607,890 ms.
        clock.freezeAt(QDateTime(QDate(2026, 12, 15), QTime(14, 3, 27, 890), Qt::UTC));
        random.randomize();
        QCOMPARE(random.seed(), 50607890u);
        // Midnight gives seed 0, which is a valid seed and must not be replaced by another.
        clock.freezeAt(QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC));
        random.randomize();
        QCOMPARE(random.seed(), 0u);
    }

    void regionalFormats_data()
    {
        // The 15th cannot be taken for a month and 14 hours tells a 12-hour clock from a 24-hour
        // one, so swapped fields or a wrong clock show in the text.
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // clang-format off
        QTest::newRow("C")      << QByteArray("C")           << "14:03:27"    << "12/15/26";
        QTest::newRow("en_US")  << QByteArray("en_US.UTF-8") << "02:03:27 PM" << "12/15/2026";
        QTest::newRow("da_DK")  << QByteArray("da_DK.UTF-8") << "14:03:27"    << "15-12-2026";
        QTest::newRow("de_DE")  << QByteArray("de_DE.UTF-8") << "14:03:27"    << "15.12.2026";
        // clang-format on
    }

    void regionalFormats()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, time);
        QFETCH(QString, date);
#ifdef Q_OS_WIN
        QSKIP("on Windows the formats come from the user's regional settings, not the C "
              "library's locale (system.windows tests them)");
#endif
        // A null result means that the locale is not installed and LC_TIME is unchanged, so the
        // row is skipped rather than compared with the wrong formats.
        if (!std::setlocale(LC_TIME, locale.constData()))
            QSKIP("locale not generated on this machine (the test set-up generates it)");
        // The order matters: the object is built while the row's locale is set, and the locale is
        // reset before any formatting. The formats must therefore be taken over in the
        // constructor. The reset also keeps one row's locale from reaching the next.
        const RegionalSettings regional;
        std::setlocale(LC_TIME, "C");
        const QDateTime at(QDate(2026, 12, 15), QTime(14, 3, 27));
        QCOMPARE(regional.longTime(at), time);
        QCOMPARE(regional.shortDate(at), date);
    }
};

QTEST_GUILESS_MAIN(ValuesTest)
#include "tst_values.moc"
