// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"
#include "report/CsvReport.h"
#include "report/ReportData.h"
#include "report/SvgChart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

report::Session session(const QString &player, int spreads, qint64 hits, const QString &date)
{
    report::Session s;
    s.file = player + QStringLiteral(".txt");
    s.player = player;
    s.time = QStringLiteral("14:03:27");
    s.date = date;
    s.spreads = spreads;
    s.hits = hits;
    return s;
}

const report::RegionalFormats german{ QStringLiteral("%d.%m.%Y"), QStringLiteral("%T"), QString(),
                                      QString() };

} // namespace

class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    void chartIsValidSvgWithOnePointPerSession()
    {
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Zoë <&> Ås"), 2, 10, QStringLiteral("14.03.2001")),
                  session(QStringLiteral("Anna"), 4, 0, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Cara"), 0, 0, QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Bo"), 40, 41, QStringLiteral("15.03.2001")) },
                german);

        QXmlStreamReader xml(report::svgChart(data));
        QList<double> xs, ys;
        QStringList titles;
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()
                && xml.attributes().value("class") == QStringLiteral("session")) {
                xs << xml.attributes().value("cx").toDouble();
                ys << xml.attributes().value("cy").toDouble();
                QVERIFY(xml.readNextStartElement());
                titles << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Cara saved no spread, so she has no hit rate to draw.
        QCOMPARE(xs.size(), 3);
        QVERIFY(xs[0] < xs[1] && xs[1] < xs[2]);
        QVERIFY(ys[1] < ys[2] && ys[2] < ys[0]); // 100 %, then 20.5 %, then 0 %, from the top
        // Numbered as in the printed table, where Cara's session is number 2.
        QVERIFY2(titles[1].startsWith(QStringLiteral("3 Zoë <&> Ås, 14.03.2001")),
                 qPrintable(titles[1]));
    }

    void csvKeepsNamesButNeverRunsThem()
    {
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("=HYPERLINK(\"http://x\")"), 1, 2,
                          QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Ås, Jørgen"), 2, 5, QStringLiteral("13.03.2001")) },
                german);
        const QStringList rows =
                QString::fromUtf8(report::csvReport(data)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows.size(), 7); // header, 2 sessions, 2 players, all; then the last line end
        QCOMPARE(
                rows[0],
                QStringLiteral(
                        "kind,order,player,file,date,time,date_read_as,sessions,spreads,cards,hits,"
                        "hit_rate_percent,expected_hits,z,p_at_least,p_at_most"));
        const QString firstSession = QStringLiteral("session,1,\"'=HYPERLINK(\"\"http://x\"\")\",");
        QVERIFY2(rows[1].startsWith(firstSession), qPrintable(rows[1]));
        QCOMPARE(rows[2],
                 QStringLiteral("session,2,\"Ås, Jørgen\",\"Ås, Jørgen.txt\",13.03.2001,14:03:27,"
                                "day.month.year,1,2,10,5,50.00,2.0,2.3717,0.0327935,0.993631"));
        QCOMPARE(rows[5], QStringLiteral("all,,,,,,,2,,15,7,46.67,3.0,2.5820,0.0180588,0.99576"));
    }

    void commandWritesTableCsvAndChart()
    {
        QTemporaryDir dir;
        QFile saved(dir.filePath(QStringLiteral("anna.txt")));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write("1 Score: 40 %\r\n\r\nAnna has scored 40 % overall. Time: 14:03:27. Date "
                    "12.03.2001.\r\n"
                    "\r\nPrintet by Clairdeck 1.0.\r\n");
        saved.close();

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const QString csv = dir.filePath(QStringLiteral("report.csv"));
        const QString chart = dir.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(report::runReport({ QStringLiteral("--csv"), csv, QStringLiteral("--chart"), chart,
                                     dir.path() },
                                   outStream, errStream, german),
                 int(report::AllCounted));
        outStream.flush();
        QVERIFY(out.contains(QStringLiteral("Verdict: 2 hits in 5 cards")));
        QVERIFY(QFile::exists(csv));
        QVERIFY(QFile::exists(chart));

        // An output that cannot be written is an error even though the report was printed.
        QCOMPARE(
                report::runReport({ QStringLiteral("--chart"),
                                    dir.filePath(QStringLiteral("no/such/dir/c.svg")), dir.path() },
                                  outStream, errStream, german),
                int(report::OutputFailed));
        errStream.flush();
        QVERIFY2(err.contains(QStringLiteral("c.svg: cannot be written")), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
