// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/HtmlReport.h"

#include "report/reading/NativePaths.h"
#include "report/writing/Markup.h"
#include "report/writing/PageCalls.h"
#include "report/writing/PageGuide.h"
#include "report/writing/PageStyle.h"
#include "report/writing/PageTables.h"
#include "report/writing/PageText.h"
#include "report/writing/PageVerdicts.h"
#include "report/writing/SvgChart.h"
#include "report/writing/TextHygiene.h"

#include <QDateTime>

namespace report {
namespace {

// Everything the page needs is in the page: the policy forbids loading anything else.
void writeHead(Markup &page)
{
    page.trusted(QStringLiteral("<!DOCTYPE html>")).endLine();
    // The html element stays open when this function returns, so that the body can follow the
    // head. htmlReport closes it with the last of its three final end() calls.
    page.start("html", Layout::Block).attribute("lang", QStringLiteral("en"));
    page.start("head", Layout::Block);
    page.htmlVoid("meta", Layout::Line).attribute("charset", QStringLiteral("utf-8"));
    page.htmlVoid("meta", Layout::Line)
            .attribute("name", QStringLiteral("viewport"))
            .attribute("content", QStringLiteral("width=device-width, initial-scale=1"));
    // 'unsafe-inline' is what lets the style element below take effect. A script, image or font
    // added to the page would stay blocked until this policy names its source.
    page.htmlVoid("meta", Layout::Line)
            .attribute("http-equiv", QStringLiteral("Content-Security-Policy"))
            .attribute("content", QStringLiteral("default-src 'none'; style-src 'unsafe-inline'"));
    page.htmlVoid("meta", Layout::Line)
            .attribute("name", QStringLiteral("color-scheme"))
            .attribute("content", QStringLiteral("light"));
    page.element("title", Layout::Line, QStringLiteral("Clairdeck: are you beating chance?"));
    // The style sheet goes through trusted() because browsers do not decode entities inside a
    // style element: text() would turn a child selector's > into &gt; and break the rule.
    page.start("style", Layout::Block).trusted(pageStyleSheet()).end();
    page.end();
}

void writeMadeLine(Markup &page, const QStringList &inputs)
{
    // The paragraph is left open here. The loop adds the inputs to it, and the full stop after the
    // loop closes it.
    page.start("p", Layout::Line)
            .attribute("class", QStringLiteral("made"))
            .text(QStringLiteral("Made %1 by clairdeck-report %2 from ")
                          .arg(QDateTime::currentDateTime().toString(
                                       QStringLiteral("yyyy-MM-dd HH:mm")),
                               QStringLiteral(CLAIRDECK_VERSION)));
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (i > 0)
            page.text(QStringLiteral(", "));
        const QString canonical = pathInfo(inputs[i]).canonical; // "." says little on a page
        page.start("code");
        // An input without a canonical path is still listed, under the name it was given.
        writeFile(page, nativePath(canonical.isEmpty() ? inputs[i] : canonical));
        page.end();
    }
    page.text(QStringLiteral(".")).end();
}

void writeChartSection(Markup &page, const ReportData &data)
{
    page.start("section", Layout::Block).element("h2", Layout::Line, QStringLiteral("Chart"));
    page.start("figure", Layout::Block);
    page.start("p", Layout::Line)
            .attribute("class", QStringLiteral("narrow-only made"))
            .text(QStringLiteral("The chart is wider than this screen: swipe it sideways."))
            .end();
    writeChart(page, data);
    // Outside a tree, Layout::Line breaks the line after an element and not before it, so the
    // caption needs this break to start on its own line.
    page.endLine();
    page.element("figcaption", Layout::Line,
                 QStringLiteral("Hover over or tap a point for its figures. Hollow points lie "
                                "inside the range chance gives 95 % of the time; filled, ringed "
                                "points lie outside it."));
    page.end().end();
}

// A folder of duplicates can give a note for every session in it; the messages on standard error
// name every one.
constexpr qsizetype mostProblemsListed = 100;

// Each entry reads "file:12: message", or "file: message" when there is no line number. With 250
// problems the list holds the first 100 and then "and 150 more"; with exactly 100 there is no
// closing entry.
void writeProblemList(Markup &page, const QList<Problem> &problems)
{
    page.start("ul", Layout::Block);
    for (const Problem &p : problems.mid(0, mostProblemsListed)) {
        page.start("li", Layout::Line).start("code");
        writeFile(page, p.file);
        if (p.line > 0)
            page.text(QLatin1Char(':') + QString::number(p.line));
        // The first end() closes the code element, so the message stands beside the file name in
        // the list item and not in its type. The last end() closes the item.
        page.end().text(QStringLiteral(": ") + printable(p.message)).end();
    }
    if (problems.size() > mostProblemsListed)
        page.element("li", Layout::Line,
                     QStringLiteral("and %L1 more, each named in the messages of clairdeck-report")
                             .arg(problems.size() - mostProblemsListed));
    page.end();
}

void writeLeftOut(Markup &page, const Collected &input)
{
    QList<Problem> problems;
    // When no session was played, a folder listed in foldersWithoutSessions is dropped here, while
    // other problems stay. As soon as one session was played, such a folder is listed too, because
    // its absence then bears on whether the record is complete.
    for (const Problem &p : input.skipped)
        if (!sessionsPlayed(input).isEmpty() || !input.foldersWithoutSessions.contains(p.file))
            problems << p;
    if (!problems.isEmpty()) {
        page.start("section", Layout::Block)
                .element("h2", Layout::Line, QStringLiteral("Left out of this report"))
                .element("p", Layout::Line,
                         QStringLiteral("These files or lines could not be counted. Until they "
                                        "are, the record is not complete."));
        writeProblemList(page, problems);
        page.end();
    }
    // Notes are not filtered like the skipped files and get a section of their own, so either
    // section can appear without the other.
    if (!input.notes.isEmpty()) {
        page.start("section", Layout::Block).element("h2", Layout::Line, QStringLiteral("Notes"));
        writeProblemList(page, input.notes);
        page.end();
    }
}

} // namespace

QByteArray htmlReport(const ReportData &data, const Collected &input, const QStringList &inputs)
{
    Markup page;
    writeHead(page);
    page.start("body", Layout::Block).start("main", Layout::Block);
    page.element("h1", Layout::Line, QStringLiteral("Are you beating chance?"));
    writeMadeLine(page, inputs);
    // Both branches call writeLeftOut, so a reader whose files could all not be read still learns
    // which ones and why. The guide is written only when there are figures to explain.
    if (data.sessions.isEmpty()) {
        writeNoSessionsYet(page);
        writeLeftOut(page, input);
    } else {
        writeVerdicts(page, data);
        // Without this check a page with no record of play would show the section's heading and
        // prose with no table under them.
        if (!data.calls.isEmpty())
            writeCallTables(page, data);
        writeChartSection(page, data);
        writeSessionTable(page, data);
        writeTotalsTable(page, data);
        writeLeftOut(page, input);
        writeHowToRead(page);
    }
    // Closes main, body and the html element that writeHead opened. toUtf8() asserts that nothing
    // is left open, so a section writer that forgets an end() shows up there in debug builds.
    page.end().end().end();
    return page.toUtf8();
}

} // namespace report
