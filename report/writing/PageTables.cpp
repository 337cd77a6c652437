// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageTables.h"

#include "report/writing/PageText.h"
#include "report/writing/TextHygiene.h"

#include <QSet>

#include <algorithm>

namespace report {
namespace {

// Writes the report's two tables straight into the page's markup: the sessions, row by row or in
// groups when there are too many, and the totals against chance. Both follow one order: startTable
// writes the headings and leaves the body open, each row is a tr filled by cell or startCell, and
// endTable closes what startTable opened. Headings and cells draw on the same labels list by
// position, so adding or moving a column means changing the list, the cell indexes and the first
// number column together.
QString percentWithRange(const ChanceStats &s)
{
    // Without cards there is no rate to show, so a dash fills the cell.
    return s.cards == 0 ? QStringLiteral("–") : rateWithRange(s);
}

// The label names the cell's column where a narrow screen stacks the cells of a row.
Markup &startCell(Markup &page, const QString &label, bool number = false)
{
    // The td stays open on return: the caller adds the content and must end it.
    page.start("td");
    if (number)
        page.attribute("class", QStringLiteral("num"));
    return page.attribute("data-label", label);
}

void cell(Markup &page, const QString &label, const QString &value, bool number = false)
{
    // For plain text only; content with elements of its own goes through startCell.
    startCell(page, label, number).text(value).end();
}

// Headings from index firstNumber on are aligned as numbers. This does not reach the cells, which
// ask for it through their own number argument.
void startTable(Markup &page, const QStringList &labels, qsizetype firstNumber)
{
    page.start("table", Layout::Block).attribute("class", QStringLiteral("stack"));
    page.start("thead", Layout::Line).start("tr");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        page.start("th").attribute("scope", QStringLiteral("col"));
        if (i >= firstNumber)
            page.attribute("class", QStringLiteral("num"));
        page.text(labels[i]).end();
    }
    // Closes the heading row and the thead. The tbody opened next stays open for the caller's rows
    // until endTable.
    page.end().end();
    page.start("tbody", Layout::Block);
}

void endTable(Markup &page)
{
    // Closes the tbody, then the table. The last row must have been ended before, or these two
    // calls would close the wrong elements.
    page.end().end();
}

// Both ends belong to the range: with 2–9, the hits 2 and 9 are inside, 1 and 10 outside. A
// session without cards is never outside.
bool outsideItsRange(const ReportSession &rs)
{
    return rs.stats.cards > 0
            && (rs.stats.hits < rs.chanceRange.lo || rs.stats.hits > rs.chanceRange.hi);
}

// Up to this many sessions the page lists each one; beyond, no one reads row after row, and
// the page would take long to open: it sums them up in groups, and the CSV lists them all.
constexpr qsizetype mostListed = 500;
// The ceiling on rows in the grouped table; the group size grows until the sessions fit.
constexpr qsizetype mostGroups = 200;

// Sums the sessions up in equal runs, the last one possibly shorter. It needs data.sessions in
// date order, since a group's dates are read from its first and last session only.
void writeSessionGroups(Markup &page, const ReportData &data)
{
    const qsizetype count = data.sessions.size();
    qsizetype size = 1;
    // Steps the size through 1, 2, 5, 10, 20, 50 and so on, and the inner test stops at the first
    // that gives no more than mostGroups groups. For 1234 sessions, 5 covers only 1000, so the
    // size becomes 10 and there are 124 groups.
    for (qsizetype power = 1; size * mostGroups < count; power *= 10)
        for (const qsizetype factor : { 1, 2, 5 })
            if (size * mostGroups < count)
                size = factor * power;
    const QStringList labels{ "Sessions",
                              "From",
                              "To",
                              "Players",
                              "Cards",
                              "Hits",
                              "Hit rate (95 % range)",
                              "Outside the chance range (95 %)" };
    page.start("section", Layout::Block)
            .element("h2", Layout::Line, QStringLiteral("Sessions in date order"));
    page.start("p", Layout::Line)
            .text(QStringLiteral("%L1 sessions are more than anyone reads one by one: here they "
                                 "are in groups of %L2 in date order, numbered as in the chart. "
                                 "The CSV file (")
                          .arg(count)
                          .arg(size))
            .element("code", Layout::Inline, QStringLiteral("--csv"))
            .text(QStringLiteral(") lists every session. Chance alone puts about one session in "
                                 "twenty outside the range it gives 95 % of the time."))
            .end();
    startTable(page, labels, 3);
    for (qsizetype first = 0; first < count; first += size) {
        // One past the group's last session, cut off at the count: with 1234 sessions in tens, the
        // last group runs from 1230 to 1234 and holds four.
        const qsizetype end = std::min(count, first + size);
        // A set, so a player with several sessions in the group counts once.
        QSet<QString> players;
        qint64 cards = 0, hits = 0;
        qsizetype withCards = 0, outside = 0;
        for (qsizetype i = first; i < end; ++i) {
            const ReportSession &rs = data.sessions[i];
            players.insert(rs.session.player);
            cards += rs.stats.cards;
            hits += rs.stats.hits;
            // Sessions without cards are left out here, as they can't fall outside a range and
            // would water down the share in the last column.
            withCards += rs.stats.cards > 0 ? 1 : 0;
            outside += outsideItsRange(rs) ? 1 : 0;
        }
        // The rate comes from the summed cards and hits, not from averaging the sessions' rates: 5
        // of 10 and 15 of 90 give 20 of 100, not the mean of 50 % and 16.7 %.
        const ChanceStats s = chanceStats(cards, hits);
        page.start("tr", Layout::Line);
        // first counts from zero and end is exclusive, so first + 1 and end are the first and last
        // numbers as counted from one: 0 and 10 show as 1–10.
        cell(page, labels[0], QStringLiteral("%1–%2").arg(first + 1).arg(end));
        cell(page, labels[1], data.sessions[first].time.when.date().toString(Qt::ISODate));
        cell(page, labels[2], data.sessions[end - 1].time.when.date().toString(Qt::ISODate));
        cell(page, labels[3], QString::number(players.size()), true);
        cell(page, labels[4], QString::number(cards), true);
        cell(page, labels[5], QString::number(hits), true);
        cell(page, labels[6], percentWithRange(s), true);
        // The share is of the sessions with cards: 2 outside among 40 gives "2 of 40 (5.0 %)". The
        // dash also avoids dividing by zero when no session in the group has any.
        cell(page, labels[7],
             withCards == 0 ? QStringLiteral("–")
                            : QStringLiteral("%1 of %2 (%3 %)")
                                      .arg(outside)
                                      .arg(withCards)
                                      .arg(100.0 * static_cast<double>(outside)
                                                   / static_cast<double>(withCards),
                                           0, 'f', 1),
             true);
        page.end();
    }
    endTable(page);
    page.end();
}

} // namespace

// Exactly mostListed sessions are still listed one by one; one more hands the whole section,
// heading included, to writeSessionGroups.
void writeSessionTable(Markup &page, const ReportData &data)
{
    if (data.sessions.size() > mostListed) {
        writeSessionGroups(page, data);
        return;
    }
    const QStringList labels{ "#",
                              "Player",
                              "Date",
                              "Time",
                              "Cards",
                              "Hits",
                              "Hit rate (95 % range)",
                              "Chance range (95 %)",
                              "File" };
    page.start("section", Layout::Block)
            .element("h2", Layout::Line, QStringLiteral("Sessions in date order"));
    startTable(page, labels, 4);
    // Counts each session, also those without cards, so the numbers agree with the positions the
    // grouped table shows.
    int number = 0;
    for (const ReportSession &rs : data.sessions) {
        const ChanceStats &s = rs.stats;
        // What a session without cards keeps: a dash for its range and no highlighting.
        QString range = QStringLiteral("–");
        bool outside = false;
        if (s.cards > 0) {
            const HitRange &r = rs.chanceRange;
            range = QStringLiteral("%1–%2 hits").arg(r.lo).arg(r.hi);
            // The same test as in outsideItsRange, which the grouped table uses; the two must stay
            // alike. Here the side matters too: 11 hits against 2–9 reads "2–9 hits, above it".
            outside = s.hits < r.lo || s.hits > r.hi;
            if (outside)
                range +=
                        s.hits > r.hi ? QStringLiteral(", above it") : QStringLiteral(", below it");
        }
        page.start("tr", Layout::Line);
        // Has to come before the first cell, while the row is still the element just opened.
        if (outside)
            page.attribute("class", QStringLiteral("outside"));
        cell(page, labels[0], QString::number(++number));
        // Not cell(), because the name goes into an element of its own inside the td.
        startCell(page, labels[1]);
        writeName(page, rs.session.player);
        page.end();
        // Date and time are shown as the session's own text, so they are cleaned like names.
        cell(page, labels[2], printable(rs.session.date));
        cell(page, labels[3], printable(rs.session.time));
        cell(page, labels[4], QString::number(s.cards), true);
        cell(page, labels[5], QString::number(s.hits), true);
        cell(page, labels[6], percentWithRange(s), true);
        cell(page, labels[7], range, true);
        startCell(page, labels[8]).start("code");
        // shownSource has already cleaned this text and writeFile cleans it again. That changes
        // nothing, since the escapes are plain ASCII and the replacement character passes through.
        writeFile(page, shownSource(rs.session));
        // Closes the code element and its td; the next call closes the row.
        page.end().end();
        page.end();
    }
    endTable(page);
    page.end();
}

// One row per player and a last one for all together. With several players a further column
// corrects for having looked at that many.
void writeTotalsTable(Markup &page, const ReportData &data)
{
    const int chances = static_cast<int>(data.players.size());
    QStringList labels{ "Player",
                        "Sessions",
                        "Cards",
                        "Hits",
                        "Hit rate (95 % range)",
                        "Expected",
                        "z",
                        "P(X ≥ hits)",
                        "P(X ≤ hits)",
                        "As far, either side",
                        "Evidence against chance",
                        "p anytime" };
    // labels[12] exists only under this condition, so the cell that reads it below must be guarded
    // by the same one.
    if (chances > 1)
        labels << QStringLiteral("Any of %1 players").arg(chances);
    page.start("section", Layout::Block)
            .element("h2", Layout::Line, QStringLiteral("Totals against chance"));
    if (chances > 1)
        page.element("p", Layout::Line,
                     QStringLiteral("%1 players are %1 chances: “Any of %1 players” is %1 times a "
                                    "player's p anytime, the chance that luck alone lifts any one "
                                    "of %1 players that high.")
                             .arg(chances));
    startTable(page, labels, 1);
    // A copy, so that the overall total can follow the players as the last row without changing
    // the report's data.
    QList<Total> rows = data.players;
    rows << data.overall;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Total &t = rows[r];
        const ChanceStats &s = t.stats;
        page.start("tr", Layout::Line);
        startCell(page, labels[0]);
        writeName(page, t.label);
        page.end();
        cell(page, labels[1], QString::number(t.sessions), true);
        cell(page, labels[2], QString::number(s.cards), true);
        cell(page, labels[3], QString::number(s.hits), true);
        cell(page, labels[4], percentWithRange(s), true);
        cell(page, labels[5], QString::number(s.expected, 'f', 1), true);
        // The sign is always written, as in +1.25 or -0.40, so the direction shows at once.
        // Without cards a dash replaces the score.
        cell(page, labels[6], s.cards == 0 ? QStringLiteral("–") : QString::asprintf("%+.2f", s.z),
             true);
        cell(page, labels[7], formatProbability(s.logAtLeast), true);
        cell(page, labels[8], formatProbability(s.logAtMost), true);
        cell(page, labels[9], formatProbability(s.logAsFar), true);
        cell(page, labels[10], formatEvidence(s.logEvidence), true);
        cell(page, labels[11], formatProbability(s.logAnytime), true);
        // The last row is the overall total, a single record that is not one of several chances,
        // so it gets a dash instead of a corrected probability.
        if (chances > 1)
            cell(page, labels[12],
                 r + 1 == rows.size() ? QStringLiteral("–")
                                      : formatProbability(logAnytimeAmong(s, chances)),
                 true);
        page.end();
    }
    endTable(page);
    page.end();
}

} // namespace report
