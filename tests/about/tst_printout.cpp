// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order page as it leaves the program: every text, where it stands, its size and style,
// read back from the PDF Qt produces with poppler's pdftotext.
#include "OrderFiller.h"
#include "about/Credits.h"
#include "platform/widgets/Look.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/ProgramWindows.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QScreen>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

// One word with its box on the page. Both wordsOf, which reads a PDF, and expectedWords, which
// computes the layout, return this type, so the two sides can be compared directly in points.
struct Word
{
    QString text;
    QRectF box; // points, y downwards from the top of the page
};

// One text as it is drawn: x and y are its top left corner in canvas dots, while the font size is
// in points. metricsOf and toPoints bridge the two units.
struct PageText
{
    int x;
    int y;
    int points;
    bool bold;
    QString text;
};

// One canvas dot is 72 / 300 = 0.24 points, so this allows for rounding but not for a text that
// stands a whole dot off.
constexpr qreal kTolerance = 0.15; // points
// The canvas the page is laid out on, in dots per inch.
constexpr int kDotsPerInch = 300;

// Returns the tool's standard output, or an empty string if it can't start, runs longer than 30
// seconds or exits with an error. No failure is reported here, so callers must check for content
// they expect.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Lists the words in the order pdftotext prints them. The list is empty when the tool fails, so a
// test must check for that before it loops over the result.
QList<Word> wordsOf(const QString &pdf)
{
    QList<Word> words;
    QXmlStreamReader xhtml(runTool(QStringLiteral("pdftotext"),
                                   { QStringLiteral("-bbox"), pdf, QStringLiteral("-") }));
    // readNextStartElement also returns false on a closing tag, so the second condition keeps the
    // walk going until the document ends or turns out to be malformed. Without it the loop would
    // stop at the first element that closes.
    while (xhtml.readNextStartElement() || !xhtml.atEnd()) {
        if (!xhtml.isStartElement() || xhtml.name() != QStringLiteral("word"))
            continue;
        const auto at = [&xhtml](const char *name) {
            return xhtml.attributes().value(QLatin1String(name)).toDouble();
        };
        const QPointF topLeft(at("xMin"), at("yMin"));
        const QPointF bottomRight(at("xMax"), at("yMax"));
        // The corners are read before this line because readElementText moves the reader on to the
        // closing tag, where the attributes are gone.
        words.append({ xhtml.readElementText(), QRectF(topLeft, bottomRight) });
    }
    return words;
}

// For example, the payment line at 2500 dots stands at 2500 * 72 / 300 = 600 points.
qreal toPoints(qreal dots)
{
    return dots * 72.0 / kDotsPerInch;
}

// Measures in canvas dots, not points, so results need toPoints before they are compared with a
// PDF. A 12 point text gets a height of 50 dots; 10 points give 41.67, rounded to 42.
QFontMetricsF metricsOf(const PageText &text)
{
    // A size in points is a character height in dots, rounded to the nearest dot.
    const int height = qRound(text.points * kDotsPerInch / 72.0);
    return QFontMetricsF(programFont(QStringLiteral("MS Sans Serif"), height, text.bold));
}

// The page the sample order must give, text by text, as the order form writes it.
QList<PageText> expectedPage(const QString &payment)
{
    const QDateTime at = sampleOrderTime();
    // The leading runs of blanks are part of the layout: x is where the blanks start, so changing
    // their number moves the visible words.
    const QString b = QStringLiteral(" ");
    QList<PageText> page = {
        { 900, 75, 10, false,
          "Time: " + services().regional.longTime(at)
                  + "  Date: " + services().regional.shortDate(at) },
        { 200, 300, 20, false, b.repeated(19) + "Clairdeck 1.0  Registrationform" },
        { 200, 700, 14, false,
          b.repeated(11) + "Qty:   12" + b.repeated(54) + "Total:   84 Dollars" },
        { 400, 1100, 12, true, b.repeated(28) + "Contact details:" },
        { 800, 1300, 12, false, "Name" },
        { 1050, 1300, 12, false, ":  Jane Q. Player" },
        { 800, 1400, 12, false, "Street" },
        { 1050, 1400, 12, false, ":  12 Elm Row" },
        { 1050, 1500, 12, false, "   Flat 3" },
        { 800, 1600, 12, false, "City/State" },
        { 1050, 1600, 12, false, ":  Springfield" },
        { 800, 1700, 12, false, "Post code" },
        { 1050, 1700, 12, false, ":  4021" },
        { 800, 1800, 12, false, "Country" },
        { 1050, 1800, 12, false, ":  Utopia" },
        { 800, 1900, 12, false, "Email" },
        { 1050, 1900, 12, false, ":  jane@mail.example" },
        { 720, 2500, 12, false, "Payment :  " + payment },
        { 700, 2700, 12, false, "Send payment together with this form to:" },
    };
    // Five address lines at 2800, 2875, 2950, 3025 and 3100 dots.
    for (int i = 0; i < 5; ++i)
        page.append({ 930, 2800 + 75 * i, 12, false, "  " + Credits::kSellerAddress[size_t(i)] });
    return page;
}

// The words a text must show on the page, each in its own box.
QList<Word> expectedWords(const PageText &text)
{
    // Splits the text at blanks and gives each word the place it has within the whole text. Runs
    // of blanks yield no words but still push later ones right: "Qty:   12" gives "Qty:" and "12",
    // the latter placed after all three blanks.
    const QFontMetricsF metrics = metricsOf(text);
    QList<Word> words;
    qsizetype start = 0;
    while (start < text.text.size()) {
        if (text.text[start] == u' ') {
            ++start;
            continue;
        }
        // indexOf gives -1 for the last word, which then runs to the end of the text.
        qsizetype end = text.text.indexOf(u' ', start);
        if (end < 0)
            end = text.text.size();
        const QString word = text.text.mid(start, end - start);
        // Measured to the word's end, so that a kerning pair across the blank before it counts.
        const qreal left = text.x + metrics.horizontalAdvance(text.text.left(end))
                - metrics.horizontalAdvance(word);
        words.append(
                { word,
                  QRectF(toPoints(left), toPoints(text.y),
                         toPoints(metrics.horizontalAdvance(word)), toPoints(metrics.height())) });
        start = end;
    }
    return words;
}

bool near(qreal a, qreal b)
{
    return qAbs(a - b) <= kTolerance;
}

QString describe(const Word &word)
{
    return QStringLiteral("'%1' at %2,%3 size %4x%5")
            .arg(word.text)
            .arg(word.box.left())
            .arg(word.box.top())
            .arg(word.box.width())
            .arg(word.box.height());
}

} // namespace

class PrintoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so every printout starts from
    // a new program with the sample order filled in.
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        fillSampleOrder();
    }

    // Destroying the program here matters: the assignment in init builds the new fixture before it
    // drops the old one, so two would otherwise exist at once.
    void cleanup() { m_program.reset(); }

    // Compares in both directions. Each expected word must be found and is then struck off the
    // list, and whatever remains at the end is a word the page should not have.
    void pageHasEveryTextAtItsPlaceInItsSizeAndStyle()
    {
        const QString pdf = printToPdf(QStringLiteral("order.pdf"));
        // A failed check inside printToPdf only leaves its own lambda, so the caller has to stop
        // the test itself.
        QVERIFY(!QTest::currentTestFailed());

        const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));

        QList<Word> found = wordsOf(pdf);
        QVERIFY(!found.isEmpty());
        for (const PageText &text :
             expectedPage(QStringLiteral("Cash enclosed in recommended letter."))) {
            for (const Word &want : expectedWords(text)) {
                // Only text and corner decide the match. Size is checked afterwards, so that a
                // word in the wrong font is reported as such and not as missing.
                const auto match = std::find_if(found.begin(), found.end(), [&want](const Word &w) {
                    return w.text == want.text && near(w.box.left(), want.box.left())
                            && near(w.box.top(), want.box.top());
                });
                QVERIFY2(match != found.end(), qPrintable("missing " + describe(want)));
                // Height gives the size, width the size and the style: a bold word is wider.
                QVERIFY2(near(match->box.height(), want.box.height())
                                 && near(match->box.width(), want.box.width()),
                         qPrintable(describe(*match) + ", expected " + describe(want)));
                // Striking the word off lets each printed word satisfy just one expectation. The
                // iterator is invalid from here on.
                found.erase(match);
            }
        }
        // value(0) gives a blank Word for an empty list, so the message can be built even when
        // nothing is left over.
        QVERIFY2(found.isEmpty(), qPrintable("unexpected " + describe(found.value(0))));

        // One regular and one bold face, as only the contact heading is bold.
        const QStringList fonts = runTool(QStringLiteral("pdffonts"), { pdf })
                                          .split(u'\n', Qt::SkipEmptyParts)
                                          .mid(2);
        // pdffonts prints two heading lines, dropped by mid(2), and then one line per font.
        QCOMPARE(fonts.size(), 2);
        QCOMPARE(fonts.filter(QStringLiteral("Bold")).size(), 1);
    }

    void noticeStandsPaintedWhileThePagePrints()
    {
        // What the screen shows of the notice at the moment the page goes to the printer.
        QImage onScreen;
        // grabWindow reads the pixels from the screen instead of asking the widget to paint. A
        // notice that was shown but not yet painted would therefore differ from the grab() below.
        services().printer.setJobEndObserver([&onScreen] {
            if (printingNotice().isVisible())
                onScreen =
                        printingNotice().screen()->grabWindow(printingNotice().winId()).toImage();
        });
        printToPdf(QStringLiteral("order.pdf"));
        QVERIFY(!QTest::currentTestFailed());
        // The image stays null if the notice was not visible when the job ended, or if the
        // observer did not run.
        QVERIFY2(!onScreen.isNull(), "the notice was not on the screen");
        const QImage notice = printingNotice().grab().toImage();
        // Converting both to one format leaves only the pixel colours to compare.
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 notice.convertToFormat(QImage::Format_RGB32));
    }

    // Works on the expected layout alone and prints nothing. It therefore guards the table in
    // expectedPage, which the page test ties to the real output.
    void noTextCoversAnother()
    {
        // Each text paints an opaque background over its whole line height.
        const QList<PageText> page = expectedPage(QStringLiteral("Cash enclosed in letter."));
        for (qsizetype i = 0; i < page.size(); ++i) {
            // Starting at i + 1 checks each pair once and no text against itself. The boxes
            // include leading blanks, since those are painted too.
            for (qsizetype j = i + 1; j < page.size(); ++j) {
                const auto box = [](const PageText &t) {
                    const QFontMetricsF m = metricsOf(t);
                    return QRectF(t.x, t.y, m.horizontalAdvance(t.text), m.height());
                };
                QVERIFY2(!box(page[i]).intersects(box(page[j])),
                         qPrintable(page[i].text + " / " + page[j].text));
            }
        }
    }

    void secondPrintoutGivesTheSamePage()
    {
        const QString first = printToPdf(QStringLiteral("first.pdf"));
        const QString second = printToPdf(QStringLiteral("second.pdf"));
        QVERIFY(!QTest::currentTestFailed());
        // Compared without kTolerance: the second page must repeat the first, not just come close
        // to it.
        const QList<Word> a = wordsOf(first);
        const QList<Word> b = wordsOf(second);
        QVERIFY(!a.isEmpty());
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            QVERIFY2(a[i].text == b[i].text && a[i].box == b[i].box,
                     qPrintable(describe(a[i]) + " / " + describe(b[i])));
    }

    // The first column is the object name of the radio button to click, the second the text
    // expected after "Payment :".
    void paymentLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("payment");
        // clang-format off
        QTest::newRow("letter")       << "cashInLetterButton"       << "Cash enclosed in letter.";
        QTest::newRow("recommended")  << "recommendedLetterButton"  << "Cash enclosed in recommended letter.";
        QTest::newRow("check")        << "internationalCheckButton" << "Enclosed international check.";
        // clang-format on
    }

    void paymentLine()
    {
        QFETCH(QString, button);
        QFETCH(QString, payment);
        QTest::mouseClick(control<QRadioButton>(orderForm(), button), Qt::LeftButton);
        const QString pdf = printToPdf(QStringLiteral("order.pdf"));
        QVERIFY(!QTest::currentTestFailed());
        QStringList line;
        // Picks the line by height alone, which works because no other text of the page stands at
        // 2500 dots.
        for (const Word &word : wordsOf(pdf))
            if (near(word.box.top(), toPoints(2500)))
                line.append(word.text);
        // The page has two blanks after the colon, but splitting into words loses them, so the
        // expected text has one.
        QCOMPARE(line.join(u' '), "Payment : " + payment);
    }

private:
    // Presses "Print order" with the page going to a PDF file; no box may appear.
    QString printToPdf(const QString &name)
    {
        // The file lands in the fixture's own directory. The redirect must be set before the
        // button is clicked, because the click starts the printing.
        const QString pdf = QDir(m_program->directory()).filePath(name);
        services().printer.redirectToPdf(pdf);
        orderForm().showInFront();
        const QList<SeenBox> boxes =
                answerMessageBoxes([] { button(orderForm(), "printButton")->click(); });
        // QVERIFY returns without a value when it fails, which a function returning QString can't
        // do. The lambda gives it a void function to leave; the path is returned either way.
        [&] {
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
            QVERIFY(QFile::exists(pdf));
            QVERIFY(!printingNotice().isVisible());
        }();
        return pdf;
    }

    std::unique_ptr<ProgramFixture> m_program;
};

QTEST_MAIN(PrintoutTest)
#include "tst_printout.moc"
