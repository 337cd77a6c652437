// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"
#include "report/figures/ReportData.h"
#include "report/reading/NativePaths.h"
#include "report/writing/CsvReport.h"
#include "report/writing/HtmlReport.h"
#include "report/writing/SvgChart.h"
#include "report/writing/TextHygiene.h"
#include "report/writing/TextTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <clocale>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The file is named after the player and the time is the same for all, so two sessions on one date
// differ in moment only by nothing but their file names. A test that needs another name sets
// `file` on the result.
report::SavedSession session(const QString &player, int spreads, qint64 hits, const QString &date)
{
    // A spread has five cards, so `hits` should be at most five times `spreads`. With no spreads
    // the loop does not run: nothing is divided by zero, and any hits given are dropped.
    report::SavedSession s;
    s.file = player + QStringLiteral(".txt");
    s.player = player;
    s.time = QStringLiteral("14:03:27");
    s.date = date;
    // Each spread gets the difference of two rounded-down running totals, so the shares add up to
    // exactly `hits`. For 5 hits in 4 spreads the totals are 1, 2, 3, 5 and the shares 1, 1, 1, 2.
    // The 64-bit counter keeps the product from being computed as an int.
    for (qint64 i = 0; i < spreads; ++i) // the hits spread evenly over the session
        s.addSpreadHits(static_cast<int>((i + 1) * hits / spreads - i * hits / spreads));
    return s;
}

// Handed to buildReport() and runReport() as the date and time formats, so that "12.03.2001" is
// the twelfth of March. The CSV test relies on it when it expects "day.month.year" and 2001-03-13
// for "13.03.2001".
const report::StrftimeFormats german{ QStringLiteral("%d.%m.%Y"), QStringLiteral("%T"), QString(),
                                      QString() };

// The bytes of a saved session of two spreads, with the CRLF line ends written out. All hits go to
// spread 1, so `hitsOfTwo` has to lie between 0 and 5.
QByteArray savedSession(const QByteArray &player, const QByteArray &date, int hitsOfTwo)
{
    // One hit in five cards is 20 %, so 2 hits become "1 Score: 40 %" and 2 of 10 cards overall.
    // The "20 % overall" is fixed text and agrees with the score lines only for 2 hits; the tests
    // that save 1 or 3 expect the figures of the score lines.
    return "1 Score: " + QByteArray::number(hitsOfTwo * 20) + " %\r\n2 Score: 0 %\r\n\r\n" + player
            + " has scored 20 % overall. Time: 14:03:27. Date " + date
            + ".\r\n\r\nPrintet by Clairdeck 1.0.\r\n";
}

// Takes the path as raw bytes, so a name that is not UTF-8, such as "caf\xe9.txt", reaches the
// file system as it stands. An existing file is emptied first.
bool writeNative(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as a failure too, not only an error: the number of bytes written must
    // be the number given.
    const bool ok = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    // The close stands first in the condition so that the descriptor is given back even when the
    // write failed; a failing close makes the result false as well.
    return ::close(fd) == 0 && ok;
}

// What a chart shows, read back from its SVG.
struct ReadChart
{
    // The key is the series' data-view, "sessions" or "cumulative". A player without anything to
    // draw is simply not in the list.
    QMap<QString, QStringList> seriesByView; // view -> players, in drawing order
    // Taken from the corners of the player's line, not from the markers themselves. A second line
    // for the same player in that view would replace the first.
    QMap<QString, QList<QPointF>> sessionPoints; // player -> centres in the session view
    // Each entry reads "stroke/dash/outline" and is added when its series ends. Both views add
    // theirs, so with three players there are six entries, those of the view drawn first in front.
    QStringList seriesLooks; // stroke, dash and marker outline of each series
    int outsidePoints = 0; // in the session view
    QStringList axisLabels; // "25 %", ... of both views
    // Stays empty when the SVG was well-formed to its end. Check it first: after an error the
    // other fields hold only what came before it.
    QString error;
};

// A marker's shape without its place: its outline relative to its centre.
QString outline(const QString &path, QPointF centre)
{
    // An arc command mixes radii and flags with its coordinates, so its numbers cannot be taken in
    // pairs as below. A path with an arc is therefore taken for a circle, whatever its size.
    if (path.contains('A'))
        return QStringLiteral("circle");
    QStringList relative;
    // Command letters become blanks and simplified() folds runs of blanks into one, so that
    // split() gives no empty entries. This needs absolute coordinates, capital commands and blanks
    // between the numbers: "M10 20L14 20Z" gives 10, 20, 14, 20.
    const QStringList numbers =
            QString(path).replace(QRegularExpression("[A-Z]"), " ").simplified().split(' ');
    // Numbers go in pairs of x and y, and one left over is ignored. With the centre at (10, 20)
    // the path above becomes "0.0,0.0 4.0,0.0", the same text as for an equal marker elsewhere;
    // one decimal hides rounding in the file.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        relative << QStringLiteral("%1,%2")
                            .arg(numbers[i].toDouble() - centre.x(), 0, 'f', 1)
                            .arg(numbers[i + 1].toDouble() - centre.y(), 0, 'f', 1);
    return relative.join(' ');
}

// Walks the SVG once and uses the element depth to know whether it is inside a series. Within a
// series the line must come before its markers, since the line sets both the start of `look` and
// the centre that the first marker is measured from.
ReadChart readChart(const QByteArray &svg)
{
    ReadChart chart;
    QXmlStreamReader xml(svg);
    QString view, player;
    QPointF centre; // of the first marker of a series, where its line starts
    int depth = 0, seriesDepth = -1;
    bool firstMarker = false;
    QString look;
    while (!xml.atEnd()) {
        xml.readNext();
        // The depth goes down only on an end element, as && stops before it otherwise, and the
        // comparison uses the depth before the step. A series opened at depth 2 is left when an
        // end arrives at depth 2; its children end at 3 or deeper. Outside a series -1 matches no
        // depth.
        if (xml.isEndElement() && depth-- == seriesDepth) {
            seriesDepth = -1;
            chart.seriesLooks << look;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        // The class has to be exactly "series"; an element with a second class beside it would not
        // be recognised.
        if (a.value("class") == QLatin1String("series")) {
            view = a.value("data-view").toString();
            player = a.value("data-player").toString();
            chart.seriesByView[view] << player;
            seriesDepth = depth;
            firstMarker = true;
        } else if (seriesDepth >= 0 && xml.name() == QLatin1String("polyline")) {
            // Starts the look afresh for this series. A solid line has no dash attribute and
            // leaves that part empty, which still counts as a style of its own when the looks are
            // compared.
            look = a.value("stroke").toString() + QLatin1Char('/')
                    + a.value("stroke-dasharray").toString();
            QList<QPointF> points;
            // The points come as "x,y x,y", so blanks part the points and the comma parts the two
            // coordinates.
            for (const QString &p : a.value("points").toString().split(' '))
                points << QPointF(p.section(',', 0, 0).toDouble(), p.section(',', 1).toDouble());
            // value(0) gives the origin instead of failing when there are no points.
            centre = points.value(0);
            if (view == QLatin1String("sessions"))
                chart.sessionPoints[player] = points;
        } else if (seriesDepth >= 0 && xml.name() == QLatin1String("path") && firstMarker) {
            // Only the first marker is measured, because `centre` is where the line starts; the
            // later markers stand at other points.
            look += QLatin1Char('/') + outline(a.value("d").toString(), centre);
            firstMarker = false;
        } else if (a.value("class") == QLatin1String("point outside")
                   && view == QLatin1String("sessions") && seriesDepth >= 0) {
            // The first path of a series is taken by the branch above, so this counts a point only
            // where the class sits on some other element than that path. The view is checked so
            // that a player is not counted again in the cumulative view.
            ++chart.outsidePoints;
        } else if (xml.name() == QLatin1String("text")
                   && a.value("text-anchor") == QLatin1String("end")) {
            // Labels are recognised only by being right-aligned text, and those of both views land
            // in one list in file order.
            chart.axisLabels << xml.readElementText();
            // readElementText() has already read up to the end tag, so the loop never sees it and
            // the depth has to be taken back here. Without this every later series would seem one
            // level deeper, and the end of an open one would be missed.
            --depth;
        }
    }
    // An error ends the loop just as the end of the document does, so only this tells the two
    // apart.
    if (xml.hasError())
        chart.error = xml.errorString();
    return chart;
}

// What the page's chart says beside its lines: each point's tooltip per view, and the labels
// under the session view.
struct PageChart
{
    QMap<QString, QStringList> tooltips; // view -> tooltips in drawing order
    // The numbers as shown on the axis, which may leave some out; a session's number is its place
    // in the table, so gaps are also left by sessions with nothing to draw.
    QStringList sessionNumbers;
    QStringList dates;
};

// Keeps track of depth as readChart() does. The tests use it for the page's chart and for the
// chart file alike, since both put their tooltips into title elements inside a series. A parse
// error is not kept here; it shows as lists that are too short.
PageChart readPageChart(const QByteArray &svg)
{
    PageChart chart;
    QXmlStreamReader xml(svg);
    QString view;
    int depth = 0, seriesDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        // The depth is lowered for every end element the loop sees, also outside a series, to
        // match the raise for every start element below.
        if (xml.isEndElement() && depth-- == seriesDepth)
            seriesDepth = -1;
        if (!xml.isStartElement())
            continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value("class") == QLatin1String("series")) {
            view = a.value("data-view").toString();
            seriesDepth = depth;
        } else if (xml.name() == QLatin1String("title") && seriesDepth >= 0) {
            // A title outside any series, such as one for the whole chart, is left out. The text
            // is read to its end tag, hence the step back in depth here and in the two branches
            // below.
            chart.tooltips[view] << xml.readElementText();
            --depth;
        } else if (a.value("class") == QLatin1String("tick session")) {
            chart.sessionNumbers << xml.readElementText();
            --depth;
        } else if (a.value("class") == QLatin1String("tick date")) {
            chart.dates << xml.readElementText();
            --depth;
        }
    }
    return chart;
}

// A name or file name as a tooltip sets it apart from the words around it.
QString isolated(const QString &text)
{
    // U+2068 opens an isolate whose direction follows its own first strong letter, and U+2069
    // closes it, so the direction of the name does not spill over to the text around it.
    return QChar(0x2068) + text + QChar(0x2069);
}

// Whether no pop directional isolate in `text` closes more isolates than it opened: one that
// did would end the isolate around it early, and a right-to-left override after it would turn
// the page's own words around.
bool isolatesBalanced(const QString &text)
{
    // The number of isolates open at this place in the text. U+2066 to U+2068 are the three
    // characters that open one, and U+2069 closes the latest.
    int open = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++open;
        else if (c.unicode() == 0x2069 && --open < 0)
            return false;
    }
    // Isolates left open also end up here, so true means only that none was closed too often.
    // Callers that need both ends to match compare the counts of U+2068 and U+2069 as well.
    return true;
}

// What one run of the command left behind. The status starts at -1 until runReport() has returned
// its own.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the command inside the test process, with strings in place of its three standard streams.
// The arguments begin after the program's name, as the rows of commandLine_data() do.
Run run(const QStringList &arguments, const QByteArray &standardInput = QByteArray())
{
    QBuffer in;
    in.setData(standardInput);
    in.open(QIODevice::ReadOnly);
    Run result;
    // The streams write straight into the fields of `result`, so they are flushed before it is
    // returned.
    QTextStream outStream(&result.out), errStream(&result.err);
    result.status = report::runReport(arguments, outStream, errStream, german, &in);
    outStream.flush();
    errStream.flush();
    return result;
}

} // namespace

// Most tests here build sessions with session(), turn them into a ReportData with buildReport(),
// hand that to one of the writers and read its output back, as text or through readChart() and
// readPageChart(). The last ones go through run() with real files in a temporary folder. Qt Test
// calls each private slot as a test, and a slot whose name ends in _data fills the rows for the
// test of the same name.
class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    void chartHasOneSeriesPerPlayerAndMarksOutsidersByShape()
    {
        // The sessions are given out of date order on purpose. In order they are Anna, Cara, Zoë,
        // Bo and Anna again, with 0 of 20, nothing, 10 of 10, 41 of 200 and 4 of 20 hits.
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Zoë <&> Ås"), 2, 10, QStringLiteral("14.03.2001")),
                  session(QStringLiteral("Anna"), 4, 0, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Cara"), 0, 0, QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Bo"), 40, 41, QStringLiteral("15.03.2001")),
                  session(QStringLiteral("Anna"), 4, 4, QStringLiteral("16.03.2001")) },
                german);
        const ReadChart chart = readChart(report::svgChart(data));
        QVERIFY2(chart.error.isEmpty(), qPrintable(chart.error));

        // Cara saved no spread, so she has nothing to draw.
        const QStringList players{ "Anna", "Bo", "Zoë <&> Ås" };
        // The series stand in order of name; by first session Zoë would come before Bo. Her name
        // also has to survive escaping in the attribute it is read from.
        QCOMPARE(chart.seriesByView.value("sessions"), players);
        QCOMPARE(chart.seriesByView.value("cumulative"), players);
        // Told apart by colour, line style and marker shape alike, not by colour alone.
        QSet<QString> strokes, dashes, shapes;
        // Three players in two views give six looks; the first three belong to one view, where the
        // lines have to be told apart.
        for (const QString &look : chart.seriesLooks.mid(0, 3)) {
            strokes << look.section('/', 0, 0);
            dashes << look.section('/', 1, 1);
            // section() without an end takes everything after the second slash, so the whole
            // outline is compared.
            shapes << look.section('/', 2);
        }
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(dashes.size(), 3);
        QCOMPARE(shapes.size(), 3);

        // Anna's two sessions are one line; sessions stand in date order.
        const auto anna = chart.sessionPoints.value("Anna");
        const auto zoe = chart.sessionPoints.value("Zoë <&> Ås");
        const auto bo = chart.sessionPoints.value("Bo");
        QCOMPARE(anna.size(), 2);
        QVERIFY(anna[0].x() < zoe[0].x() && zoe[0].x() < bo[0].x() && bo[0].x() < anna[1].x());
        // In SVG y grows downwards, so the highest hit rate has the smallest y.
        QVERIFY(zoe[0].y() < bo[0].y() && bo[0].y() < anna[0].y()); // 100, 20.5 and 0 %
        // Zoë's 10 of 10 and Anna's 0 of 20 lie outside the chance range; Bo's 41 of 200 not.
        QCOMPARE(chart.outsidePoints, 2);
    }

    void chartScaleFitsTypicalHitRatesAndKeepsChanceInView_data()
    {
        // Each number is the hits of one session of 10 spreads, that is 50 cards, so 5, 18 and 12
        // hits are 10, 36 and 24 %.
        QTest::addColumn<QList<int>>("hitsOfFifty");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("lowest");
        // clang-format off
        QTest::newRow("typical 10 to 36 %")  << QList<int>{ 5, 18, 12 } << "40 %" << "5 %";
        // The rates are 40 and 50 %. The scale still has to reach below the 20 % expected by
        // chance, hence 15 % at the bottom.
        QTest::newRow("all above chance")    << QList<int>{ 20, 25 }    << "55 %" << "15 %";
        // The rates are 4 and 6 %. The scale ends at 0 %, as no rate lies below it, and goes up
        // past 20 % to 25 %.
        QTest::newRow("all below chance")    << QList<int>{ 2, 3 }      << "25 %" << "0 %";
        // clang-format on
    }

    void chartScaleFitsTypicalHitRatesAndKeepsChanceInView()
    {
        QFETCH(QList<int>, hitsOfFifty);
        QFETCH(QString, highest);
        QFETCH(QString, lowest);
        QList<report::SavedSession> sessions;
        // as_const() keeps the loop from detaching the list, which a range-for over a non-const Qt
        // container may do.
        for (const int hits : std::as_const(hitsOfFifty))
            sessions << session(QStringLiteral("Anna"), 10, hits, QStringLiteral("12.03.2001"));
        const ReadChart chart = readChart(report::svgChart(report::buildReport(sessions, german)));
        // The first view's labels run from the bottom up.
        const QStringList labels = chart.axisLabels.mid(0, chart.axisLabels.indexOf(lowest, 1));
        // The list was cut where the lowest label turns up again, which is where the second view's
        // axis begins. The search started at index 1 to skip the first view's own lowest label.
        QCOMPARE(labels.first(), lowest);
        QCOMPARE(labels.last(), highest);
        QVERIFY2(labels.contains("20 %"), qPrintable(labels.join(", ")));
    }

    // A record far longer than the others would squeeze them against the left edge.
    void cardsSoFarTurnLogarithmicForRecordsOfVeryDifferentLengths_data()
    {
        // The ratio of the two lengths is what matters: 30 against 10 spreads is 3 to 1 and stays
        // linear, while 1000 against 10, or 5000 cards against 50, is 100 to 1.
        QTest::addColumn<int>("longest"); // spreads; the other player has 10
        QTest::addColumn<bool>("logarithmic");
        // clang-format off
        QTest::newRow("alike")                   << 30   << false;
        QTest::newRow("a hundred times longer")  << 1000 << true;
        // clang-format on
    }

    void cardsSoFarTurnLogarithmicForRecordsOfVeryDifferentLengths()
    {
        QFETCH(int, longest);
        QFETCH(bool, logarithmic);
        // Each player has as many hits as spreads, so both stand at exactly 20 % and differ only
        // in length and date.
        const QByteArray svg = report::svgChart(report::buildReport(
                { session(QStringLiteral("Anna"), 10, 10, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Bo"), longest, longest, QStringLiteral("13.03.2001")) },
                german));
        QCOMPARE(svg.contains("Cards so far (logarithmic scale)"), logarithmic);
        // Whatever the scale, both records still have to be drawn.
        QCOMPARE(readChart(svg).seriesByView.value("cumulative").size(), 2);
    }

    // The page's chart, unlike the chart file, has to let a point be found in the table.
    void pageChartPointsNameTheirSessionInTheirTooltips()
    {
        // In date order the sessions are Anna, Ada, Bo and Anna, numbered 1 to 4. Ada and Bo share
        // date and time, so "Ada.txt" comes before "Bo <&>.txt".
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Anna"), 2, 3, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Ada"), 0, 0, QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Bo <&>"), 4, 5, QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Anna"), 4, 2, QStringLiteral("14.03.2001")) },
                german);
        const PageChart chart = readPageChart(report::svgChartElement(data));
        const QString anna = isolated("Anna"), bo = isolated("Bo <&>");
        const QString anna1 = "File: " + isolated("Anna.txt") + "\nDate: 2001-03-12, 14:03:27\n";
        const QString anna4 = "File: " + isolated("Anna.txt") + "\nDate: 2001-03-14, 14:03:27\n";
        const QString bo3 = "File: " + isolated("Bo <&>.txt") + "\nDate: 2001-03-13, 14:03:27\n";
        // Tooltips come player by player, not by date, so Anna's sessions 1 and 4 stand before
        // Bo's 3.
        QCOMPARE(chart.tooltips.value("sessions"),
                 QStringList(
                         { anna + ", session 1\n" + anna1 + "Cards: 10, hits: 3, hit rate: 30.0 %",
                           anna + ", session 4\n" + anna4 + "Cards: 20, hits: 2, hit rate: 10.0 %",
                           bo + ", session 3\n" + bo3 + "Cards: 20, hits: 5, hit rate: 25.0 %" }));
        // Each point adds up the player's record so far: Anna has 3 of 10 after session 1 and,
        // with 2 of 20 more, 5 of 30 or 16.7 % after session 4. Bo's record starts from nothing of
        // his own.
        QCOMPARE(chart.tooltips.value("cumulative"),
                 QStringList({ anna + ", all cards up to session 1\n" + anna1
                                       + "Cards so far: 10, hits: 3, hit rate: 30.0 %",
                               anna + ", all cards up to session 4\n" + anna4
                                       + "Cards so far: 30, hits: 5, hit rate: 16.7 %",
                               bo + ", all cards up to session 3\n" + bo3
                                       + "Cards so far: 20, hits: 5, hit rate: 25.0 %" }));
        // Ada's session (before Bo's at the same time, by its file's name) has nothing to draw,
        // but the others keep their numbers in the table.
        QCOMPARE(chart.sessionNumbers, QStringList({ "1", "3", "4" }));
        // The date of Ada's session appears only because Bo played on the same day.
        QCOMPARE(chart.dates, QStringList({ "2001-03-12", "2001-03-13", "2001-03-14" }));
    }

    void pageSessionAxisNumbersEverySessionWhileTheyFit_data()
    {
        QTest::addColumn<int>("sessions");
        // A step above 1 stands for numbers left out, as in 1, 3, 5 for a step of 2.
        QTest::addColumn<int>("step"); // between the numbers shown; 1: all of them
        // clang-format off
        QTest::newRow("one")          << 1    << 1;
        QTest::newRow("thirteen")     << 13   << 1;
        QTest::newRow("thirty")       << 30   << 1;
        QTest::newRow("forty")        << 40   << 2;
        QTest::newRow("two hundred")  << 200  << 10;
        QTest::newRow("a thousand")   << 1000 << 50;
        // clang-format on
    }

    void pageSessionAxisNumbersEverySessionWhileTheyFit()
    {
        QFETCH(int, sessions);
        QFETCH(int, step);
        QList<report::SavedSession> played;
        // Starting in December takes the longer rows over the turn of the year, where dates
        // written with the day first would no longer sort as text.
        const QDate first(2026, 12, 1);
        for (int i = 0; i < sessions; ++i) // three a day
            played << session(QStringLiteral("Anna"), 2, 1,
                              first.addDays(i / 3).toString(QStringLiteral("dd.MM.yyyy")));
        const PageChart chart =
                readPageChart(report::svgChartElement(report::buildReport(played, german)));

        QList<int> numbers;
        for (const QString &n : chart.sessionNumbers)
            numbers << n.toInt();
        QCOMPARE(numbers.value(0), 1);
        QCOMPARE(numbers.last(), sessions);
        // Leaves out the last gap, which may be of another size because the last session is shown
        // even when it is not on a step.
        for (qsizetype i = 1; i + 1 < numbers.size(); ++i)
            QCOMPARE(numbers[i] - numbers[i - 1], step);
        // The last is always shown; the one before it gives way when they would collide.
        if (numbers.size() > 1)
            QVERIFY2(numbers.last() - numbers[numbers.size() - 2] < 2 * step,
                     qPrintable(chart.sessionNumbers.join(' ')));

        // Each date at most once, in order.
        QStringList sorted = chart.dates;
        // Comparing with a sorted copy without duplicates checks both rules at once. It works on
        // text because the labels are written year first.
        sorted.removeDuplicates();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(chart.dates, sorted);
        QVERIFY(!chart.dates.isEmpty());
        // The number of days, rounded up: 13 sessions at three a day take 5 days. With larger
        // steps dates may be left out, so nothing is said of their number then.
        if (step == 1)
            QCOMPARE(chart.dates.size(), (sessions + 2) / 3);
    }

    // A card: the reading, the figures, one sentence; the caution is said once below the cards.
    void verdictCardShowsFiguresThenOneSentence_data()
    {
        QTest::addColumn<int>("spreads");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("headline");
        // A regular expression, so full stops and brackets that are meant as such are escaped. A
        // row ending in $ fixes the end of the sentence too.
        QTest::addColumn<QString>("sentence"); // a pattern

        // clang-format off
        QTest::newRow("nothing revealed")  << 0  << 0  << "No cards revealed yet"
                << "^No cards were revealed, so there is nothing to judge\\.$";
        // 20 spreads are 100 cards, so 20 hits are exactly what chance would give; the rows below
        // keep the 100 cards and change only the hits.
        QTest::newRow("right at chance")   << 20 << 20 << "Within ordinary luck"
                << "almost every time, however a player plays: no sign of guessing better or worse than chance\\.$";
        QTest::newRow("a little above")    << 20 << 30 << "Within ordinary luck"
                << "at some point with probability at most 0\\.4735: no sign of guessing";
        // The odds are the inverse of the probability, rounded to two digits: 1 / 0.0047 is about
        // 213 and is said as 210.
        QTest::newRow("unusual above")     << 20 << 38 << "More hits than chance usually gives"
                << "with probability at most 0\\.0047 \\(about 1 in 210\\): luck does that now and then, so chance is not ruled out\\.$";
        QTest::newRow("rare below")        << 20 << 5  << "Far fewer hits than luck usually gives"
                << "with probability at most 8\\.0e-04 \\(about 1 in 1,300\\): before reading anything into it, check that every session was counted";
        // clang-format on
    }

    void verdictCardShowsFiguresThenOneSentence()
    {
        QFETCH(int, spreads);
        QFETCH(int, hits);
        QFETCH(QString, headline);
        QFETCH(QString, sentence);
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Anna"), spreads, hits, QStringLiteral("12.03.2001")) },
                german);
        // Without anything skipped or noted, the page depends only on the figures of this one
        // session.
        const QString page =
                QString::fromUtf8(report::htmlReport(data, report::Collected(), { "." }));
        // Captures the headline, the list of figures if there is one, and the sentence. The dot
        // does not match a line end, so each of them has to fit on its own line. Only the part
        // before the name may cross lines, which lets the match run on from an earlier card to
        // Anna's.
        const QRegularExpressionMatch card =
                QRegularExpression(
                        QStringLiteral("<article "
                                       "class=\"verdict[^\"]*\">\\n<h3>[\\s\\S]*?Anna</bdi></h3>\\n"
                                       "<p class=\"headline\">(.*)</p>\\n(<dl class="
                                       "\"figures\">.*</dl>\\n)?<p>(.*)</p>\\n(<details>.*"
                                       "</details>\\n)?</article>"))
                        .match(page);
        QVERIFY2(card.hasMatch(), qPrintable(page));
        QCOMPARE(card.captured(1), headline);
        QVERIFY2(card.captured(3).contains(QRegularExpression(sentence)),
                 qPrintable(card.captured(3)));
        // A full stop followed by a blank would mean that a second sentence had begun.
        QVERIFY2(!card.captured(3).contains(QStringLiteral(". ")), qPrintable(card.captured(3)));
        // A session without spreads has no list of figures, and its rate would divide by zero.
        if (spreads > 0) {
            const double rate = 100.0 * hits / (5 * spreads);
            QVERIFY2(card.captured(2).contains(QStringLiteral("<dt>Hits</dt><dd>%1 (%2 %)</dd>")
                                                       .arg(hits)
                                                       .arg(rate, 0, 'f', 1)),
                     qPrintable(card.captured(2)));
        }
    }

    void pageSaysTheCautionOnce()
    {
        // Bo has no cards and Kim has 620, so cards of different readings stand side by side; none
        // of them may repeat the caution.
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Anna"), 4, 3, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Bo"), 0, 0, QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Kim Ødegård"), 124, 128, QStringLiteral("14.03.2001")) },
                german);
        const QString page =
                QString::fromUtf8(report::htmlReport(data, report::Collected(), { "." }));
        // The page holds the text in escaped form, so it has to be escaped before it is searched
        // for.
        const QString caution = report::verdictCaution().toHtmlEscaped();
        QCOMPARE(page.count(caution), 1);
        QVERIFY(page.indexOf(caution) > page.lastIndexOf(QStringLiteral("</article>")));
        QCOMPARE(page.count(QStringLiteral("<h2>How to read this</h2>")), 1);
        // One card for each of the three players, also for Bo with no cards, and one for all
        // together.
        QCOMPARE(page.count(QStringLiteral("<article class=\"verdict")), 4);
        QVERIFY(page.contains(QStringLiteral("<dt>Hits</dt><dd>128 (20.6 %)</dd>")));
    }

    // Whatever a name holds, a spreadsheet keeps it in its one cell, shows it and never runs it;
    // a terminal showing the file is not steered by it.
    void csvCellsAreNeverSplitOrRun_data()
    {
        QTest::addColumn<QString>("player");
        // The cell as it stands in the file, with its quotes where it needs them, and not as a
        // spreadsheet would show it.
        QTest::addColumn<QString>("cell");
        // clang-format off
        QTest::newRow("a formula after blanks")  << " =1+1"                      << "\"' =1+1\"";
        // The comma is what parts the cells here, but a semicolon is quoted as well, since some
        // spreadsheets split at it.
        QTest::newRow("a semicolon")             << "Ås; Jørgen"                 << "\"Ås; Jørgen\"";
        // Each control character becomes one U+FFFD, so the text after it stays readable but no
        // longer acts on a terminal. The semicolon brings the quotes, as in the row above.
        QTest::newRow("an escape sequence")      << "Bo\x1b[2J\x1b]0;x\x07"       << "\"Bo\uFFFD[2J\uFFFD]0;x\uFFFD\"";
        // CR and LF are replaced one by one, so the row stays a single line. The "=" is not at the
        // start of the cell and gets no apostrophe.
        QTest::newRow("a line end")              << "Cara\r\n=2"                 << "Cara\uFFFD\uFFFD=2";
        // The expected cell holds a backslash and the code as plain characters, not the override
        // itself.
        QTest::newRow("a right-to-left override") << "\u202eDan"                 << "\\u202eDan";
        // A leading minus can start a formula just as "=" can, so the cell gets the apostrophe
        // too.
        QTest::newRow("a minus")                 << "-Eva"                       << "\"'-Eva\"";
        // clang-format on
    }

    void csvCellsAreNeverSplitOrRun()
    {
        QFETCH(QString, player);
        QFETCH(QString, cell);
        const report::ReportData data = report::buildReport(
                { session(player, 1, 2, QStringLiteral("12.03.2001")) }, german);
        const QStringList rows =
                QString::fromUtf8(report::csvReport(data)).split(QStringLiteral("\r\n"));
        // The header, one session, one player, the total of all, and the empty piece that split()
        // leaves after the last line end.
        QCOMPARE(rows.size(), 5);
        QVERIFY2(rows[1].startsWith(QStringLiteral("session,1,") + cell + QLatin1Char(',')),
                 qPrintable(rows[1]));
        // A player's row has no order number, hence the two commas before the name.
        QVERIFY2(rows[2].startsWith(QStringLiteral("player,,") + cell + QLatin1Char(',')),
                 qPrintable(rows[2]));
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
        QCOMPARE(rows[0],
                 QStringLiteral("kind,order,player,file,date,date_iso,time,date_read_as,sessions,"
                                "spreads,cards,hits,hit_rate_percent,expected_hits,z,p_at_least,"
                                "p_at_most,p_two_sided,p_anytime,evidence,hit_rate_low_percent,"
                                "hit_rate_high_percent,spreads_played,sessions_played,"
                                "sessions_saved"));
        // Without a record of play only the sessions saved are known, not those played.
        // The new figures from tests/report/reference_figures.py: `evidence 2 3` and
        // `evidence 2 2 3` (the hits of each spread), `range 10 5` and `range 15 7`.
        const QString firstSession = QStringLiteral("session,1,\"'=HYPERLINK(\"\"http://x\"\")\",");
        // The apostrophe makes the formula plain text, and the quotes inside the name are doubled
        // because the cell itself is quoted.
        QVERIFY2(rows[1].startsWith(firstSession), qPrintable(rows[1]));
        // 5 of 10 cards are hits where 2 are expected, so z is 3 / sqrt(10 * 0.2 * 0.8) = 2.3717.
        // session() split the 5 hits as 2 and 3, the order the evidence was worked out for. The
        // two empty cells before the last are the spreads and sessions played.
        QCOMPARE(rows[2],
                 QStringLiteral("session,2,\"Ås, Jørgen\",\"Ås, Jørgen.txt\",13.03.2001,2001-03-13,"
                                "14:03:27,day.month.year,1,2,10,5,50.00,2.0,2.3717,0.0327935,"
                                "0.993631,0.0327935,0.736369,1.35802,18.71,81.29,,,1"));
        // Both sessions together: 2 of 5 and 5 of 10 make 7 of 15 cards. Here z is 4 / sqrt(15 *
        // 0.2 * 0.8) = 2.5820.
        QCOMPARE(rows[5],
                 QStringLiteral("all,,,,,,,,2,,15,7,46.67,3.0,2.5820,0.0180588,0.99576,0.0180588,"
                                "0.592093,1.68892,21.27,73.41,,,2"));
    }

    // A player's record runs in the order the cards were played, whatever order the files came
    // in: by date and time, and at the same moment by file name. p_anytime of the record
    // "0 0 0 0 0 0 5 5" from tests/report/reference_figures.py (the other order, five hits
    // twice first, has 6.88e-05).
    void playersRecordRunsInTheOrderPlayed_data()
    {
        QTest::addColumn<QString>("laterDate");
        // clang-format off
        QTest::newRow("a later date")                    << "13.03.2001";
        QTest::newRow("the same moment, a later name")   << "12.03.2001";
        // clang-format on
    }

    void playersRecordRunsInTheOrderPlayed()
    {
        QFETCH(QString, laterDate);
        // Two spreads of five hits each, to be placed after the six spreads without any that
        // `poor` holds.
        report::SavedSession good = session(QStringLiteral("Anna"), 2, 10, laterDate);
        good.file = QStringLiteral("b.txt");
        report::SavedSession poor =
                session(QStringLiteral("Anna"), 6, 0, QStringLiteral("12.03.2001"));
        poor.file = QStringLiteral("a.txt");
        // The later session is handed over first, so keeping the order of the list would give the
        // other probability.
        const report::ReportData data = report::buildReport({ good, poor }, german);
        // In the second row both sessions have the same date and time, so "a.txt" comes first only
        // by its name.
        QCOMPARE(data.sessions.first().session.file, QStringLiteral("a.txt"));
        QCOMPARE(report::probabilityForData(data.players.first().stats.logAnytime),
                 QStringLiteral("0.023789"));
        // Anna is the only player, so the record of all players is hers, spread for spread.
        QCOMPARE(data.overall.stats.logAnytime, data.players.first().stats.logAnytime);
    }

    // Names with wide characters or combining marks keep the columns straight in a terminal,
    // whether the C library knows the widths (a UTF-8 locale) or not.
    void textTableAlignsByTerminalColumns_data()
    {
        QTest::addColumn<QByteArray>("locale");
        // clang-format off
        QTest::newRow("C.UTF-8")  << QByteArray("C.UTF-8");
        QTest::newRow("C")        << QByteArray("C");
        // clang-format on
    }

    void textTableAlignsByTerminalColumns()
    {
        QFETCH(QByteArray, locale);
        // setlocale() returns a pointer that its next call may overwrite, so the name is copied
        // into a QByteArray before the locale is changed.
        const QByteArray before = std::setlocale(LC_CTYPE, nullptr);
        QVERIFY(std::setlocale(LC_CTYPE, locale.constData()));
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("李小龍"), 2, 3, QStringLiteral("12.03.2001")),
                  session(QStringLiteral("Zoe\u0308 Ma\u0301rta"), 2, 3,
                          QStringLiteral("13.03.2001")),
                  session(QStringLiteral("Anna"), 2, 3, QStringLiteral("14.03.2001")) },
                german);
        QString text;
        QTextStream out(&text);
        report::writeTextReport(out, data);
        out.flush();
        // Put back before the checks below, since a failing one returns at once and would leave
        // the locale changed for the tests that follow.
        std::setlocale(LC_CTYPE, before.constData());

        // The columns at which a date begins, over all lines that have one. One single value means
        // that the names before them were all padded to the same width.
        QSet<qsizetype> dateColumns;
        for (const QString &line : text.split('\n')) {
            const qsizetype at = line.indexOf(QRegularExpression("\\d\\d\\.03\\.2001"));
            if (at > 0)
                dateColumns << report::terminalColumns(line.left(at));
        }
        // No date at all would leave the set empty and fail here too.
        QCOMPARE(dateColumns.size(), 1);
        // The check above measures with terminalColumns() itself, so two known widths tie it down:
        // three wide characters take 6 columns, and "Zoe" with a combining mark on the e takes 3.
        QCOMPARE(report::terminalColumns(QStringLiteral("李小龍")), 6);
        QCOMPARE(report::terminalColumns(QStringLiteral("Zoe\u0308")), 3);
    }

    void pageReadsWithoutNetworkAndEscapesNames()
    {
        // The name holds a whole script element, an ampersand and quotes; the page has to show
        // them as text and not obey them.
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Zoë <script>alert(1)</script> & \"Co\""), 2, 10,
                          QStringLiteral("14.03.2001")),
                  session(QStringLiteral("Anna"), 40, 41, QStringLiteral("15.03.2001")) },
                german);
        report::Collected input;
        // A problem's file name and its message come from outside as well, so both hold markup
        // characters.
        input.skipped << report::Problem{ QStringLiteral("bad<1>.txt"), 3,
                                          QStringLiteral("\"x\" where <y> should be") };
        const QString page = QString::fromUtf8(report::htmlReport(data, input, { "." }));
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(!page.contains(QStringLiteral("<script")));
        QVERIFY(page.contains(QStringLiteral("Zoë &lt;script&gt;alert(1)&lt;/script&gt; &amp; "
                                             "&quot;Co&quot;")));
        QVERIFY(page.contains(QStringLiteral("<bdi>bad&lt;1&gt;.txt</bdi>:3")));
        // Nothing to fetch: no links, sources or addresses but the SVG namespace.
        QVERIFY(!page.contains(QRegularExpression(QStringLiteral("\\b(src|href)="))));
        // Both counts have to agree, so any other web address anywhere in the page would make the
        // first one larger.
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("https?:"))),
                 page.count(QStringLiteral("\"http://www.w3.org/2000/svg\"")));
        QVERIFY(page.contains(QStringLiteral("@media print")));
        // The verdict comes first, with the exact probabilities, then the chart and tables.
        const qsizetype verdict = page.indexOf(QStringLiteral("<h2>Verdict</h2>"));
        // Not found would be -1, so this has to hold before the comparisons below mean anything.
        QVERIFY(verdict > 0);
        QVERIFY(verdict < page.indexOf(QStringLiteral("<svg class=\"chart\"")));
        // Ten hits in ten cards by luck are 0.2 to the power of 10, or 1.024e-07, shown with two
        // digits.
        QVERIFY(page.indexOf(QStringLiteral("P(X ≥ 10)</dt><dd>1.0e-07</dd>")) > verdict);
        QVERIFY(page.contains(QStringLiteral("<h2>How to read this</h2>")));

        // An outside checker, used only where it is installed. It comes last because the skip ends
        // the test, and by then the other checks have been made.
        const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
        if (tidy.isEmpty())
            QSKIP("tidy is not installed (scripts/setup.sh test installs it)");
        QProcess check;
        check.start(tidy, { "-e", "-q", "-utf8" });
        check.write(page.toUtf8());
        // tidy reads the page from its standard input and would go on waiting without an end of
        // input.
        check.closeWriteChannel();
        QVERIFY(check.waitForFinished());
        // tidy exits with 0 only when it has neither errors nor warnings.
        QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
    }

    // A name from a file is set apart wherever the page or a tooltip shows it, so that a
    // right-to-left override in it cannot turn the page's own words around ("Left out", the
    // tooltips); a pop of the name's own cannot end that isolate early.
    void pageIsolatesNamesFromTheTextAroundThem()
    {
        // U+202E shows all that follows from right to left until something ends it. The variable's
        // name is allowed, as `override` is special only after a member function's declaration.
        const QString override = QStringLiteral("Eve \u202Ekcab");
        // The pop stands before the override: if it got through, it would close the isolate around
        // the name, and the override would then act on the page's own words.
        const QString stray = QStringLiteral("Ola\u2069\u202E drow");
        report::SavedSession first = session(override, 2, 3, QStringLiteral("12.03.2001"));
        first.file = QStringLiteral("\u202Etxt.evil");
        const report::ReportData data = report::buildReport(
                { first, session(stray, 2, 3, QStringLiteral("13.03.2001")) }, german);
        report::Collected input;
        input.skipped << report::Problem{ QStringLiteral("\u202Ebad.txt"), 3,
                                          QStringLiteral("not a saved session") };
        const QString page = QString::fromUtf8(report::htmlReport(data, input, { "." }));

        // Names are expected as printable() gives them and then escaped for HTML, in that order.
        const QString shown = report::printable(override).toHtmlEscaped();
        // The places are the heading of a verdict card, a player's cell in any table, and the
        // player's cell followed by a number of sessions. A small drawing may stand before the
        // name; [^§] is used because, unlike the dot, it also matches line ends.
        for (const QString &around :
             { QStringLiteral("<h3>%1</h3>"), QStringLiteral("<td data-label=\"Player\">%1</td>"),
               QStringLiteral("<td data-label=\"Player\">%1</td>"
                              "<td class=\"num\" data-label=\"Sessions\"") })
            QVERIFY2(page.contains(QRegularExpression(
                             around.arg(QStringLiteral("\\s*(<svg[^§]*?</svg>)?<bdi>")
                                        + QRegularExpression::escape(shown) + "</bdi>"))),
                     qPrintable(around));
        QVERIFY(page.contains(QStringLiteral("<code><bdi>")
                              + report::printable(first.file).toHtmlEscaped()
                              + QStringLiteral("</bdi></code>")));
        QVERIFY(page.contains(QStringLiteral("<li><code><bdi>")
                              + report::printable(QStringLiteral("\u202Ebad.txt")).toHtmlEscaped()
                              + QStringLiteral("</bdi>:3</code>: not a saved session</li>")));
        const QRegularExpression bdi(QStringLiteral("<bdi>(.*?)</bdi>"));
        int isolatedNames = 0;
        // Looks at each bdi element of the page, so names in places not listed above are checked
        // as well.
        for (const QRegularExpressionMatch &m : bdi.globalMatch(page)) {
            ++isolatedNames;
            QVERIFY2(isolatesBalanced(m.captured(1)), qPrintable(m.captured(1)));
        }
        // Keeps the loop from passing because it found little or nothing to check.
        QVERIFY(isolatedNames >= 8);

        const qsizetype svgStart = page.indexOf(QStringLiteral("<svg class=\"chart\""));
        // The 6 is the length of the end tag, which belongs to the part that is cut out. The
        // search starts at the chart because other drawings may stand before it.
        const qsizetype svgEnd = page.indexOf(QStringLiteral("</svg>"), svgStart) + 6;
        const PageChart chart = readPageChart(page.mid(svgStart, svgEnd - svgStart).toUtf8());
        const PageChart file = readPageChart(report::svgChart(data));
        // The tooltips of the page's chart and of the chart file differ in wording, so both views
        // of both are checked.
        for (const QString &tooltip : chart.tooltips.value("sessions")
                     + chart.tooltips.value("cumulative") + file.tooltips.value("sessions")
                     + file.tooltips.value("cumulative")) {
            // A tooltip begins with the isolated name, or in the chart file's session view with
            // the session's number before it.
            QVERIFY2(tooltip.contains(QRegularExpression(QStringLiteral("^(\\d+ )?\\x{2068}"))),
                     qPrintable(tooltip));
            QVERIFY2(isolatesBalanced(tooltip), qPrintable(tooltip));
            // isolatesBalanced() lets an isolate stay open, so the counts are compared too: each
            // one opened has to be closed.
            QVERIFY2(tooltip.count(QChar(0x2068)) == tooltip.count(QChar(0x2069)),
                     qPrintable(tooltip));
        }
        QVERIFY(chart.tooltips.value("sessions")
                        .contains(isolated(report::printable(override))
                                  + ", session 1\nFile: " + isolated(report::printable(first.file))
                                  + "\nDate: 2001-03-12, 14:03:27\n"
                                    "Cards: 10, hits: 3, hit rate: 30.0 %"));
    }

    // A long name would pad every row to its width: the table cuts it, the CSV keeps it whole.
    void textTableCutsLongNamesAndCsvKeepsThem()
    {
        const QString longName =
                QStringLiteral("Wilhelmina Konstanze Ødegård-Fairweather von Hohenlohe");
        report::SavedSession hers = session(longName, 2, 3, QStringLiteral("12.03.2001"));
        // The file would otherwise be named after the player, and the long name would be in the
        // table as a file name whatever became of the player column.
        hers.file = QStringLiteral("w.txt");
        const report::ReportData data = report::buildReport(
                { hers, session(QStringLiteral("Anna"), 2, 3, QStringLiteral("13.03.2001")) },
                german);
        QString text;
        QTextStream out(&text);
        report::writeTextReport(out, data);
        out.flush();

        // 23 characters and an ellipsis make 24 columns, the widest a name may get.
        const QString cut = longName.left(23) + QChar(0x2026);
        QVERIFY2(!text.contains(longName), qPrintable(text));
        QCOMPARE(text.count(cut), 2); // its session and its total
        QSet<qsizetype> dateColumns;
        for (const QString &line : text.split('\n')) {
            const qsizetype at = line.indexOf(QRegularExpression("\\d\\d\\.03\\.2001"));
            if (at > 0)
                dateColumns << report::terminalColumns(line.left(at));
        }
        // An indent of 2, the number of 1, a gap of 2, the name of 24 and a gap of 2 put each date
        // at column 31, also in Anna's row with its short name.
        QCOMPARE(dateColumns, QSet<qsizetype>{ 2 + 1 + 2 + 24 + 2 });
        // A line that starts with the name and no number before it is the player's total.
        QVERIFY(text.contains(QStringLiteral("\n  ") + cut + QStringLiteral("  ")));

        QVERIFY(QString::fromUtf8(report::csvReport(data))
                        .contains(QStringLiteral("session,1,") + longName + QLatin1Char(',')));
    }

    // Up to a few hundred sessions the page lists and draws each one, as it always has; a lab's
    // record is summed up in groups and drawn as a sample of each player's sessions, so that the
    // page stays small enough to open at once.
    void pageSumsUpALabsRecord_data()
    {
        QTest::addColumn<int>("sessions");
        // Groups of ten turn 1,200 sessions into 120 rows, and groups of a hundred turn 20,000
        // into 200.
        QTest::addColumn<int>("listed"); // rows of the session table
        QTest::addColumn<QString>("firstRow"); // its first cell
        QTest::addColumn<int>("points"); // in each view of the chart: every k-th and the last
        // clang-format off
        QTest::newRow("500: as always")  << 500   << 500 << "1"      << 500;
        // Each player has 400 sessions. Every third from the first on gives 134 points, and the
        // last session is already among them.
        QTest::newRow("1,200")           << 1200  << 120 << "1–10"   << 3 * 134;
        // A player has 6,667 or 6,666 sessions. Every 40th gives 167 points, and the last session
        // is not among them, so it is added.
        QTest::newRow("20,000")          << 20000 << 200 << "1–100"  << 3 * (167 + 1);
        // clang-format on
    }

    void pageSumsUpALabsRecord()
    {
        QFETCH(int, sessions);
        QFETCH(int, listed);
        QFETCH(QString, firstRow);
        QFETCH(int, points);
        QList<report::SavedSession> played;
        const QStringList players{ "Anna", "Bo", "Kim" };
        const QDate start(2026, 1, 1);
        // Players take turns, 20 sessions a day. Spreads run from 2 to 8 and hits from 0 to 8, so
        // no session has more hits than cards and none is without a point to draw.
        for (int i = 0; i < sessions; ++i)
            played << session(players[i % 3], 2 + i % 7, (i * 7) % 9,
                              start.addDays(i / 20).toString(QStringLiteral("dd.MM.yyyy")));
        const report::ReportData data = report::buildReport(played, german);
        const QString page =
                QString::fromUtf8(report::htmlReport(data, report::Collected(), { "." }));
        // Measured in UTF-8 bytes, as the page would be stored, with a bound of one million for
        // every row.
        QVERIFY2(page.toUtf8().size() < 1000000, qPrintable(QString::number(page.toUtf8().size())));

        const QString table = page.section(QStringLiteral("<h2>Sessions in date order</h2>"), 1)
                                      .section(QStringLiteral("</table>"), 0, 0);
        // One row more than listed, for the table's header.
        QCOMPARE(table.count(QStringLiteral("<tr")), listed + 1);
        QVERIFY2(table.contains(QRegularExpression(QStringLiteral("<tbody>\n<tr[^>]*><td[^>]*>")
                                                   + firstRow + QStringLiteral("</td>"))),
                 qPrintable(table.left(2000)));
        // Only a table that was summed up says so and points to the CSV for the single sessions.
        if (listed < sessions) {
            QVERIFY(table.contains(
                    QStringLiteral("%L1 sessions are more than anyone reads").arg(sessions)));
            QVERIFY(table.contains(QStringLiteral("<code>--csv</code>")));
        }

        const qsizetype svgStart = page.indexOf(QStringLiteral("<svg class=\"chart\""));
        const qsizetype svgEnd = page.indexOf(QStringLiteral("</svg>"), svgStart) + 6;
        const PageChart chart = readPageChart(page.mid(svgStart, svgEnd - svgStart).toUtf8());
        const PageChart file = readPageChart(report::svgChart(data));
        for (const PageChart &c : { chart, file }) {
            for (const QString view : { "sessions", "cumulative" })
                QCOMPARE(c.tooltips.value(view).size(), points);
        }
        // Each player's record ends where the totals do.
        for (const report::Total &player : data.players)
            QVERIFY2(chart.tooltips.value("cumulative")
                                     .filter(QStringLiteral("Cards so far: %1, hits: %2,")
                                                     .arg(player.stats.cards)
                                                     .arg(player.stats.hits))
                                     .size()
                             == 1,
                     qPrintable(player.label));
        // The axis ends with the last session even when the chart draws only a sample.
        QCOMPARE(chart.sessionNumbers.last(), QString::number(sessions));
    }

    // A folder of sessions each saved twice gives a note for every one of them.
    void pageNamesAHundredNotesAndCountsTheRest()
    {
        const report::ReportData data = report::buildReport(
                { session(QStringLiteral("Anna"), 2, 3, QStringLiteral("12.03.2001")) }, german);
        report::Collected input;
        // 250 notes are well past the hundred that are named, so 150 have to be counted instead.
        for (int i = 1; i <= 250; ++i)
            input.notes << report::Problem{ QStringLiteral("copy-%1.txt").arg(i), 5,
                                            QStringLiteral("the same session as in a.txt; "
                                                           "counted once") };
        const QString page = QString::fromUtf8(report::htmlReport(data, input, { "." }));
        const QString notes = page.section(QStringLiteral("<h2>Notes</h2>"), 1)
                                      .section(QStringLiteral("</ul>"), 0, 0);
        // A hundred notes and one item for the rest.
        QCOMPARE(notes.count(QStringLiteral("<li>")), 101);
        // The last one still named; the first one left out is looked for just below.
        QVERIFY(notes.contains(QStringLiteral("<bdi>copy-100.txt</bdi>:5")));
        QVERIFY(!notes.contains(QStringLiteral("copy-101.txt")));
        QVERIFY2(notes.contains(QStringLiteral(
                         "<li>and 150 more, each named in the messages of clairdeck-report</li>")),
                 qPrintable(notes.right(300)));
    }

    // Found by use: each row is a command line as a player types it, in a folder holding
    //   anna.txt, QuickHelp.txt, CreditCards.txt   in player/
    //   -x.txt (Bo), empty.txt, caf\xe9.txt (Cara) beside it
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("standardInput");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a pattern the output matches
        QTest::addColumn<QString>("err"); // a pattern the errors match; empty: no errors at all

        // Copied into int, the type of the "status" column, as a row's values have to match their
        // columns exactly.
        const int ok = report::AllCounted, skipped = report::InputSkipped,
                  usage = report::UsageError, failed = report::OutputFailed;
        // One session, 10 cards and 2 hits, with one or more blanks between the columns. The blank
        // at the end keeps "2" from also matching 20 or 25.
        const QString annaCounted = "All players +1 +10 +2 ";

        // clang-format off
        QTest::newRow("help texts in the player's folder pass silently") << QStringList{ "player" } << QByteArray() << ok
                << annaCounted << "";
        // A file named on the command line counts as skipped when it is empty. Met while reading a
        // folder, the same file gives only a note and leaves the status at success, as the "." row
        // expects.
        QTest::newRow("an empty file says so") << QStringList{ "player", "empty.txt" } << QByteArray() << skipped
                << annaCounted << "^empty.txt: the file is empty";
        QTest::newRow("version") << QStringList{ "--version" } << QByteArray() << ok
                << "^clairdeck-report \\d+\\.\\d+\\.\\d+\\n$" << "";
        // (.|\n)* stands for any text over several lines, since the dot alone stops at a line end.
        QTest::newRow("help names every option") << QStringList{ "--help" } << QByteArray() << ok
                << "--csv FILE(.|\\n)*--chart FILE(.|\\n)*--html FILE(.|\\n)*-h, --help(.|\\n)*--version" << "";
        QTest::newRow("- reads standard input") << QStringList{ "-" } << savedSession("Dan", "17.03.2001", 2) << ok
                << "\\(standard input\\)(.|\\n)*All players +1 +10 +2 " << "";
        // The pattern starts at the first character, so a table or message before the CSV would
        // fail it.
        QTest::newRow("--csv - writes only the CSV to standard output") << QStringList{ "--csv", "-", "player" } << QByteArray() << ok
                << "^kind,order,player,(.|\\n)*\\r\\nall,,,,,,,,1,,10,2,20.00," << "";
        QTest::newRow("--chart - writes only the chart to standard output") << QStringList{ "--chart", "-", "player" } << QByteArray() << ok
                << "^<\\?xml [^\\n]*\\n<svg (.|\\n)*</svg>\\n$" << "";
        // The command refuses to guess, prints no table and names both ways to reach the file.
        QTest::newRow("a file named like an option is not read as one") << QStringList{ "-x.txt", "player" } << QByteArray() << usage
                << "^$" << "\"-x.txt\" is read as an option, but a file of that name is here too; to read the file, write ./-x.txt or put -- before it";
        // Anna's 2 hits and Bo's 1 make 3 of 20.
        QTest::newRow("./ before a file named like an option") << QStringList{ "./-x.txt", "player" } << QByteArray() << ok
                << "All players +2 +20 +3 " << "";
        QTest::newRow("-- before a file named like an option") << QStringList{ "--", "-x.txt" } << QByteArray() << ok
                << "Bo " << "";
        QTest::newRow("a missing file named like an option") << QStringList{ "-y.txt" } << QByteArray() << usage
                << "^$" << "unknown option \"-y.txt\"; to name a file that starts with \"-\", put -- before it";
        // The byte that is not UTF-8 is shown as \xe9, written out as four plain characters.
        QTest::newRow("file name not UTF-8, in a folder") << QStringList{ "." } << QByteArray() << ok
                << "Cara +[^\\n]*caf\\\\xe9.txt" << "empty.txt: note";
        // nameFromNative() turns the raw bytes into the QString form in which the command takes
        // its arguments.
        QTest::newRow("file name not UTF-8, named") << QStringList{ report::nameFromNative("caf\xe9.txt") } << QByteArray() << ok
                << "Cara " << "";
        // A file that cannot be replaced on Linux. The reason depends on who runs the test, so
        // either is accepted. The table is still printed, and only the status tells of the
        // failure.
        QTest::newRow("a failed write says why") << QStringList{ "--csv", "/proc/version", "player" } << QByteArray() << failed
                << annaCounted << "^clairdeck-report: /proc/version: cannot be written: (Permission denied|no new copy can be made in its folder)";
        QTest::newRow("a write into a missing folder") << QStringList{ "--chart", "no/such/c.svg", "player" } << QByteArray() << failed
                << annaCounted << "^clairdeck-report: no/such/c.svg: cannot be written: No such file or directory$";
        // Two outputs mixed in one stream could not be told apart, so this is a usage error and
        // nothing is printed.
        QTest::newRow("two outputs to standard output") << QStringList{ "--csv", "-", "--html=-", "player" } << QByteArray() << usage
                << "^$" << "only one of --csv, --chart and --html";
        QTest::newRow("an option twice") << QStringList{ "--csv", "a.csv", "--csv", "b.csv", "player" } << QByteArray() << usage
                << "^$" << "--csv is given twice";
        QTest::newRow("an option without its file") << QStringList{ "player", "--html" } << QByteArray() << usage
                << "^$" << "--html needs a file name";
        // The folder "fresh" holds only the two help texts, which count neither as sessions nor as
        // problems.
        QTest::newRow("no sessions yet: the page says so kindly") << QStringList{ "--html", "-", "fresh" } << QByteArray() << skipped
                << "<h2>No saved sessions yet</h2>" << "no saved sessions to report";
        // Even the chart asked for on standard output is left out when there is no session to
        // draw.
        QTest::newRow("no sessions yet: the page alone is written") << QStringList{ "--html", "page.html", "--chart", "-", "fresh" } << QByteArray() << skipped
                << "^$" << "no saved sessions to report";
        QTest::newRow("the usage names every option") << QStringList{ "--bogus", "player" } << QByteArray() << usage
                << "^$" << "^Usage: clairdeck-report \\[--csv FILE\\] \\[--chart FILE\\.svg\\] \\[--html FILE\\.html\\] \\[--record FILE\\] SESSION";
        // clang-format on
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, standardInput);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        // Declared before the scope guard below, so it is removed after the guard has run, when
        // the folder is no longer the current one.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString before = QDir::currentPath();
        // The rows name their files relative to the current folder, so it has to be changed for
        // the whole process.
        QVERIFY(QDir::setCurrent(dir.path()));
        // Runs on every way out, also when a failing check returns early. The file is removed
        // first, while its relative name still leads into the temporary folder.
        auto back = qScopeGuard([&] {
            ::unlink("caf\xe9.txt"); // a name QTemporaryDir cannot remove
            QDir::setCurrent(before);
        });
        QVERIFY(QDir().mkpath("player") && QDir().mkpath("fresh"));
        // "player" and "fresh" both get the help texts; only "player" gets a session as well.
        for (const char *help : { "player/QuickHelp.txt", "player/CreditCards.txt",
                                  "fresh/QuickHelp.txt", "fresh/CreditCards.txt" })
            QVERIFY(writeNative(help, "Clairdeck help\r\nSome words.\r\n"));
        // The hits differ, 2 for Anna, 1 for Bo and 3 for Cara, so the totals show which files
        // were counted.
        QVERIFY(writeNative("player/anna.txt", savedSession("Anna", "12.03.2001", 2)));
        QVERIFY(writeNative("-x.txt", savedSession("Bo", "13.03.2001", 1)));
        QVERIFY(writeNative("empty.txt", ""));
        QVERIFY(writeNative("caf\xe9.txt", savedSession("Cara", "14.03.2001", 3)));

        const Run result = run(arguments, standardInput);
        // Without the multiline option ^ and $ stand for the start and end of the whole output, so
        // "^$" asks for no output. The errors below are matched line by line instead.
        QVERIFY2(result.out.contains(QRegularExpression(out)), qPrintable(result.out));
        if (err.isEmpty())
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        else
            QVERIFY2(result.err.contains(
                             QRegularExpression(err, QRegularExpression::MultilineOption)),
                     qPrintable(result.err));
        QCOMPARE(result.status, status);
    }

    void commandWritesTableCsvChartAndPage()
    {
        QTemporaryDir dir;
        QFile saved(dir.filePath(QStringLiteral("anna.txt")));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(savedSession("Anna", "12.03.2001", 2));
        // Closed before the run so that the bytes are in the file when the command reads it.
        saved.close();

        const QString csv = dir.filePath(QStringLiteral("report.csv"));
        const QString chart = dir.filePath(QStringLiteral("chart.svg"));
        const QString page = dir.filePath(QStringLiteral("report.html"));
        // Uses both ways of giving an option its file, with a blank and with "=". The outputs go
        // into the same folder that is read for sessions.
        const Run result = run({ "--csv", csv, "--chart", chart, "--html=" + page, dir.path() });
        // The cast gives QCOMPARE two values of the same type.
        QCOMPARE(result.status, int(report::AllCounted));
        QVERIFY(result.out.contains(QStringLiteral("Verdict: 2 hits in 10 cards")));
        QVERIFY(QFile::exists(csv));
        QVERIFY(QFile::exists(chart));
        QVERIFY(QFile::exists(page));
    }

    // QString::arg() reads "%1" in a name it was given as a place for the next argument.
    void namesHoldingPercentSignsShowAsTheyAre_data()
    {
        QTest::addColumn<QString>("player");
        // Names with the same marks as the player's, as both are put into the same lines and
        // tooltips.
        QTest::addColumn<QString>("fileName");
        // clang-format off
        QTest::newRow("plain") << "Anna"       << "anna.txt";
        QTest::newRow("%1")    << "%1"         << "a%1.txt";
        QTest::newRow("%2")    << "Bo %2"      << "%2.txt";
        // %L1 is also a place for arg(), one that writes numbers in the style of the locale.
        QTest::newRow("%L1")   << "%L1"        << "c%L1.txt";
        // arg() does not turn "%%" into a single sign as printf does, so both have to be shown.
        QTest::newRow("%%")    << "100%% Cara" << "d%%.txt";
        QTest::newRow("%1 %2") << "%1 %2"      << "a%1%2.txt";
        // clang-format on
    }

    void namesHoldingPercentSignsShowAsTheyAre()
    {
        QFETCH(QString, player);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The whole path, since the command is given it and shows it that way in its messages,
        // tables and tooltips.
        const QString file = dir.filePath(fileName);
        // Spread 2 revealed again on line 3: a problem tied to a line, the session still counts.
        QVERIFY(writeNative(QFile::encodeName(file),
                            "1 Score: 40 %\r\n2 Score: 0 %\r\n2 Score: 100 %\r\n\r\n"
                                    + player.toUtf8()
                                    + " has scored 20 % overall. Time: 14:03:27. Date "
                                      "12.03.2001.\r\n\r\nPrintet by Clairdeck 1.0.\r\n"));
        const QString pagePath = dir.filePath(QStringLiteral("report.html"));
        const QString chartPath = dir.filePath(QStringLiteral("chart.svg"));
        const QString csvPath = dir.filePath(QStringLiteral("report.csv"));

        const Run result =
                run({ "--html", pagePath, "--chart", chartPath, "--csv", csvPath, file });
        // A line left out is enough for this status, although the session itself is in the report
        // with 2 of 10 hits: 40 % of spread 1 and none of spread 2.
        QCOMPARE(result.status, int(report::InputSkipped));

        const QString problem = QStringLiteral(
                "spread 2 was revealed again after its cards had been shown; this line is not "
                "counted");
        // The expected texts are joined with + throughout, because arg() would replace the very
        // signs that the names are there to test.
        QCOMPARE(result.err.section(QLatin1Char('\n'), 0, 0), file + ":3: " + problem);

        const QStringList lines = result.out.split(QLatin1Char('\n'));
        // The session's row is found by its end, where the file stands after a gap of two blanks.
        const auto sessionRow = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) {
            return l.endsWith(QStringLiteral("  ") + file);
        });
        QVERIFY2(sessionRow != lines.cend(), qPrintable(result.out));
        QVERIFY2(sessionRow->startsWith(QStringLiteral("  1  ") + player + QStringLiteral("  ")),
                 qPrintable(*sessionRow));
        // The player's total has the name right after the indent, while the session's row has its
        // number there.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &l) {
                                 return l.startsWith(QStringLiteral("  ") + player
                                                     + QStringLiteral("  "));
                             }),
                 qPrintable(result.out));

        QFile pageFile(pagePath);
        QVERIFY(pageFile.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(pageFile.readAll());
        // The message, with its line number, has to be in the page's list too, not only among the
        // errors.
        QVERIFY2(page.contains(QStringLiteral("<li><code><bdi>") + file.toHtmlEscaped()
                               + QStringLiteral("</bdi>:3</code>: ") + problem
                               + QStringLiteral("</li>")),
                 qPrintable(page.section(QStringLiteral("<h2>Left out"), 1)));
        QVERIFY(page.contains(player.toHtmlEscaped() + QStringLiteral("</bdi></h3>")));
        QVERIFY(page.contains(QStringLiteral("<td data-label=\"Player\"><bdi>")
                              + player.toHtmlEscaped() + QStringLiteral("</bdi></td>")));
        QVERIFY(page.contains(QStringLiteral("<td data-label=\"File\"><code><bdi>")
                              + file.toHtmlEscaped() + QStringLiteral("</bdi></code></td>")));

        const qsizetype svgStart = page.indexOf(QStringLiteral("<svg class=\"chart\""));
        QVERIFY(svgStart > 0);
        const qsizetype svgEnd = page.indexOf(QStringLiteral("</svg>"), svgStart) + 6;
        const PageChart pageChart = readPageChart(page.mid(svgStart, svgEnd - svgStart).toUtf8());
        // The part that both of the page's tooltips share: the file in its isolate and the date
        // rewritten with the year first.
        const QString where = "\nFile: " + isolated(file) + "\nDate: 2001-03-12, 14:03:27\n";
        QCOMPARE(pageChart.tooltips.value("sessions"),
                 QStringList{ isolated(player) + ", session 1" + where
                              + "Cards: 10, hits: 2, hit rate: 20.0 %" });
        QCOMPARE(pageChart.tooltips.value("cumulative"),
                 QStringList{ isolated(player) + ", all cards up to session 1" + where
                              + "Cards so far: 10, hits: 2, hit rate: 20.0 %" });

        QFile chartFile(chartPath);
        QVERIFY(chartFile.open(QIODevice::ReadOnly));
        const PageChart chart = readPageChart(chartFile.readAll());
        // The chart file words its tooltips differently: the session's number comes first, the
        // date stays as it was saved, and the file is not named.
        QCOMPARE(chart.tooltips.value("sessions"),
                 QStringList{ "1 " + isolated(player)
                              + ", 12.03.2001 14:03:27: 2 of 10 hits (20.0 %)" });
        QCOMPARE(chart.tooltips.value("cumulative"),
                 QStringList{ isolated(player) + " up to session 1: 2 of 10 cards (20.0 %)" });

        QFile csvFile(csvPath);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(csvFile.readAll());
        // None of these names holds a comma or starts like a formula, so the cells have to be
        // there without quotes or an apostrophe.
        QVERIFY2(csv.contains("\r\nsession,1," + player + ',' + file + ",12.03.2001,"),
                 qPrintable(csv));
    }
};

// Supplies a main() with a core application only, so the tests run without a display. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
