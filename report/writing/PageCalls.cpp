// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageCalls.h"

#include "report/writing/PageText.h"
#include "report/writing/SvgChart.h"

namespace report {
namespace {

// Writes one table per player that has call counts, setting the symbols called (rows) against the
// symbols dealt (columns). writeCallTables goes through the players in report order and finds each
// one's counts by label; callTable turns the counts into rows, with totals at the right and at the
// bottom. The two share only the Markup they append to, so each must close what it opens. The
// order of the names is the order of the indices in CallTable::at: index 0 is labelled Square and
// 4 Star, so reordering them would relabel the figures.
const QStringList &symbolNames()
{
    static const QStringList names{ QStringLiteral("Square"), QStringLiteral("Circle"),
                                    QStringLiteral("Cross"), QStringLiteral("Waves"),
                                    QStringLiteral("Star") };
    return names;
}

void callTable(Markup &page, const CallTable &calls)
{
    // The totals are summed before anything is written, because the first row's percentage already
    // needs the number of all cards.
    qint64 dealt[5] = {};
    qint64 cards = 0;
    for (int c = 0; c < 5; ++c)
        for (int d = 0; d < 5; ++d) {
            dealt[d] += calls.at(c, d);
            cards += calls.at(c, d);
        }
    // In a figure, which a narrow screen swipes sideways, as it does the chart.
    page.start("figure", Layout::Block);
    page.start("table", Layout::Block).attribute("class", QStringLiteral("calls"));
    page.start("thead", Layout::Line).start("tr");
    page.element("th", Layout::Inline, QStringLiteral("Called \\ dealt"));
    for (const QString &name : symbolNames())
        page.start("th")
                .attribute("scope", QStringLiteral("col"))
                .attribute("class", QStringLiteral("num"))
                .text(name)
                .end();
    page.start("th")
            .attribute("scope", QStringLiteral("col"))
            .attribute("class", QStringLiteral("num"))
            .text(QStringLiteral("Called"))
            .end();
    page.end().end();
    page.start("tbody", Layout::Block);
    for (int c = 0; c < 5; ++c) {
        page.start("tr", Layout::Line);
        page.start("th").attribute("scope", QStringLiteral("row")).text(symbolNames()[c]).end();
        qint64 called = 0;
        for (int d = 0; d < 5; ++d) {
            called += calls.at(c, d);
            page.start("td").attribute("class", QStringLiteral("num"));
            // Row and column use the same symbol order, so equal indices mean that the call
            // matched the card.
            if (c == d) // a hit
                page.element("strong", Layout::Inline, QString::number(calls.at(c, d)));
            else
                page.text(QString::number(calls.at(c, d)));
            page.end();
        }
        // The share is of all cards, not of the row: a symbol called 30 times in 125 cards gives
        // "30 (24.0 %)". With no cards the share is set to 0.0, since 0 / 0 would print as "nan".
        page.start("td")
                .attribute("class", QStringLiteral("num"))
                .text(QStringLiteral("%1 (%2 %)")
                              .arg(called)
                              .arg(cards == 0 ? 0.0 : 100.0 * double(called) / double(cards), 0,
                                   'f', 1))
                .end();
        page.end();
    }
    page.start("tr", Layout::Line);
    page.start("th").attribute("scope", QStringLiteral("row")).text(QStringLiteral("Dealt")).end();
    for (int d = 0; d < 5; ++d)
        page.start("td")
                .attribute("class", QStringLiteral("num"))
                .text(QString::number(dealt[d]))
                .end();
    // The corner holds the number of cards, which is the sum of the Dealt row and also of the
    // Called column.
    page.start("td").attribute("class", QStringLiteral("num")).text(QString::number(cards)).end();
    page.end();
    page.end().end().end();
}

} // namespace

void writeCallTables(Markup &page, const ReportData &data)
{
    page.start("section", Layout::Block)
            .element("h2", Layout::Line, QStringLiteral("What you call and what is dealt"));
    page.element("p", Layout::Line,
                 QStringLiteral("From the record of play, which keeps every card and every guess: "
                                "how often each symbol was called (rows) when each was dealt "
                                "(columns); the hits, in bold, run down the diagonal. This "
                                "describes how you guess, a favourite symbol for instance; it is "
                                "not a test: among 25 cells some always stand out by luck, and "
                                "the deal gives every symbol alike."));
    // The index is needed for the player's key and counts players without a table too. If only
    // players 0 and 2 have tables, their keys are still those of 0 and 2.
    for (qsizetype p = 0; p < data.players.size(); ++p) {
        const Total &player = data.players[p];
        const auto calls = data.calls.constFind(player.label);
        // A player without counts is passed over before the heading is written, so no name stands
        // above an empty place.
        if (calls == data.calls.constEnd())
            continue;
        page.start("h3", Layout::Line);
        writePlayerKey(page, p);
        writeName(page, player.label);
        page.end();
        callTable(page, *calls);
    }
    page.end();
}

} // namespace report
