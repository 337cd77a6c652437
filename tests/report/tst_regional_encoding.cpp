// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// This computer's regional formats are read in the locale's own character set: under a
// Latin-1 locale whose date mark and afternoon marker lie outside ASCII, a session's date and
// time are read as that locale writes them. The locale is generated here, from en_US with
// its own time category, into a private folder (LOCPATH).
#include "report/reading/SessionTime.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

namespace {

const char *const latin1Definition = R"(comment_char %
escape_char /
LC_CTYPE
copy "en_US"
END LC_CTYPE
LC_NUMERIC
copy "en_US"
END LC_NUMERIC
LC_COLLATE
copy "en_US"
END LC_COLLATE
LC_MONETARY
copy "en_US"
END LC_MONETARY
LC_MESSAGES
copy "en_US"
END LC_MESSAGES
LC_PAPER
copy "en_US"
END LC_PAPER
LC_NAME
copy "en_US"
END LC_NAME
LC_ADDRESS
copy "en_US"
END LC_ADDRESS
LC_TELEPHONE
copy "en_US"
END LC_TELEPHONE
LC_MEASUREMENT
copy "en_US"
END LC_MEASUREMENT
LC_IDENTIFICATION
copy "en_US"
END LC_IDENTIFICATION
LC_TIME
abday "Sun";"Mon";"Tue";"Wed";"Thu";"Fri";"Sat"
day "Sunday";"Monday";"Tuesday";"Wednesday";"Thursday";"Friday";"Saturday"
abmon "Jan";"Feb";"Mar";"Apr";"May";"Jun";"Jul";"Aug";"Sep";"Oct";"Nov";"Dec"
mon "January";"February";"March";"April";"May";"June";"July";"August";"September";"October";"November";"December"
d_t_fmt "%a %d %b %Y %r"
d_fmt "%d<U00B7>%m<U00B7>%Y"
t_fmt "%I:%M:%S %p"
am_pm "<U00D6><U00D6>";"<U00D6>S"
t_fmt_ampm "%I:%M:%S %p"
END LC_TIME
)";

} // namespace

class RegionalEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void latin1Locale()
    {
        if (!QFile::exists(QStringLiteral("/usr/share/i18n/charmaps/ISO-8859-1.gz")))
            QSKIP("no locale sources (the locales package; scripts/setup.sh test installs it)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile definition(folder.filePath(QStringLiteral("latin1.def")));
        QVERIFY(definition.open(QIODevice::WriteOnly));
        QVERIFY(definition.write(latin1Definition) > 0);
        definition.close();
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        { QStringLiteral("-i"), definition.fileName(), QStringLiteral("-f"),
                          QStringLiteral("ISO-8859-1"),
                          folder.filePath(QStringLiteral("xx_XX.ISO-8859-1")) });
        QVERIFY(localedef.waitForFinished(60000));
        QVERIFY2(localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0,
                 localedef.readAllStandardError().constData());

        // Only the time category: the character set must be the one of its own locale.
        const QByteArray savedAll = qgetenv("LC_ALL");
        const QByteArray savedTime = qgetenv("LC_TIME");
        qunsetenv("LC_ALL");
        qputenv("LOCPATH", folder.path().toLocal8Bit());
        qputenv("LC_TIME", "xx_XX.ISO-8859-1");
        const report::StrftimeFormats formats = report::systemStrftimeFormats();
        const bool taken = QByteArray(std::setlocale(LC_TIME, nullptr)) == "xx_XX.ISO-8859-1";
        qunsetenv("LOCPATH");
        savedAll.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", savedAll);
        savedTime.isNull() ? qunsetenv("LC_TIME") : qputenv("LC_TIME", savedTime);
        std::setlocale(LC_TIME, "C");
        QVERIFY2(taken, "the generated locale was not taken");

        QCOMPARE(formats.date, QStringLiteral("%d\u00b7%m\u00b7%Y"));
        QCOMPARE(formats.time, QStringLiteral("%I:%M:%S %p"));
        QCOMPARE(formats.am, QStringLiteral("\u00d6\u00d6"));
        QCOMPARE(formats.pm, QStringLiteral("\u00d6S"));
        const QDateTime fileTime(QDate(2020, 1, 2), QTime(3, 4, 5));
        const report::SessionTime read =
                report::readSessionTime(QStringLiteral("15\u00b712\u00b72026"),
                                        QStringLiteral("02:03:27 \u00d6S"), formats, fileTime);
        QCOMPARE(read.when, QDateTime(QDate(2026, 12, 15), QTime(14, 3, 27)));
        QCOMPARE(int(read.source), int(report::DateSource::RegionalFormat));
    }
};

QTEST_GUILESS_MAIN(RegionalEncodingTest)
#include "tst_regional_encoding.moc"
