// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/Markup.h"

#include <QTest>
#include <QXmlStreamReader>

using report::Layout;
using report::Markup;

class MarkupTest : public QObject
{
    Q_OBJECT

private slots:
    // What the files hold reaches the page as text and as attribute values (the chart's
    // data-player); either way a reader must get back what was meant, and the file stay
    // well-formed.
    void escapesTextAndValues_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<QString>("asValue");
        QTest::addColumn<QString>("readBack");

        const QString lone =
                QString(QChar(0xD800)) + u'x' + QChar(0xDC00) + QChar(0xFFFE) + QChar(0xFFFF);
        // clang-format off
        QTest::newRow("markup characters")               << "<b>&\"'"                << "&lt;b&gt;&amp;&quot;'" << "&lt;b&gt;&amp;&quot;'" << "<b>&\"'";
        QTest::newRow("the end of a CDATA section")      << "]]>"                    << "]]&gt;"                << "]]&gt;"                << "]]>";
        QTest::newRow("letters of any script")           << "Åsa 王秀英 \U0001F600"   << "Åsa 王秀英 \U0001F600"  << "Åsa 王秀英 \U0001F600"  << "Åsa 王秀英 \U0001F600";
        QTest::newRow("tabs and line breaks")            << "a\tb\nc\rd"             << "a\tb\nc&#13;d"         << "a&#9;b&#10;c&#13;d"    << "a\tb\nc\rd";
        QTest::newRow("controls XML cannot hold")        << "a\x01" "b\x1b[31mc\x7f" << "a�b�[31mc\x7f"         << "a�b�[31mc\x7f"         << "a�b�[31mc\x7f";
        QTest::newRow("lone surrogates, non-characters") << lone                     << "�x���"                 << "�x���"                 << "�x���";
        // clang-format on
    }

    void escapesTextAndValues()
    {
        QFETCH(QString, given);
        QFETCH(QString, asText);
        QFETCH(QString, asValue);
        QFETCH(QString, readBack);
        Markup markup;
        markup.start("p").attribute("title", given).text(given).end();
        const QByteArray written = markup.toUtf8();
        QCOMPARE(QString::fromUtf8(written),
                 QStringLiteral("<p title=\"%1\">%2</p>").arg(asValue, asText));
        QXmlStreamReader xml(written);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.attributes().value(QStringLiteral("title")).toString(), readBack);
        QCOMPARE(xml.readElementText(), readBack);
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // The page's lines as they have always been: blocks and lines end their lines, a chart's
    // elements each start an indented line of their own (a blank line before it, as ever), but
    // for one inside text, and an HTML element with nothing in it still has its end tag.
    void laysOutAChartInsideThePage()
    {
        Markup page;
        page.start("section", Layout::Block).element("h2", Layout::Line, QStringLiteral("Chart"));
        page.htmlVoid("meta", Layout::Line).attribute("charset", QStringLiteral("utf-8"));
        page.start("p", Layout::Line).start("td").end().end();
        page.start("svg", Layout::Tree).attribute("class", QStringLiteral("chart"));
        page.empty("rect", Layout::Line).attribute("x", QStringLiteral("1"));
        page.start("g").element("title", Layout::Block, QStringLiteral("A"));
        page.start("text").text(QStringLiteral("a")).element("tspan", Layout::Inline, "b").end();
        page.end().end();
        page.endLine().element("figcaption", Layout::Line, QStringLiteral("Caption")).end();
        QCOMPARE(QString::fromUtf8(page.toUtf8()),
                 QStringLiteral("<section>\n<h2>Chart</h2>\n<meta charset=\"utf-8\">\n"
                                "<p><td></td></p>\n\n<svg class=\"chart\">\n"
                                "    <rect x=\"1\"/>\n    <g>\n        <title>A</title>\n"
                                "        <text>a<tspan>b</tspan></text>\n    </g>\n</svg>\n"
                                "<figcaption>Caption</figcaption>\n</section>\n"));
    }
};

QTEST_GUILESS_MAIN(MarkupTest)
#include "tst_markup.moc"
