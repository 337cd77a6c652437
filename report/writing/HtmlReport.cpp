// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/HtmlReport.h"

#include "report/figures/Binomial.h"
#include "report/reading/NativePaths.h"
#include "report/writing/SvgChart.h"
#include "report/writing/TextHygiene.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace report {
namespace {

// Everything the page needs is in the page: the policy forbids loading anything else.
const char *const head = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<meta name="color-scheme" content="light">
<title>Clairdeck: are you beating chance?</title>
<style>
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; background: #eef1f4; color: #1d1d1f;
  font: 17px/1.55 "Liberation Sans", Arial, Helvetica, sans-serif; }
main { max-width: 1060px; margin: 0 auto; padding: 12px 16px 32px; background: #fff; }
h1 { font-size: 1.9em; line-height: 1.2; margin: 0.4em 0 0.2em; }
h2 { font-size: 1.35em; line-height: 1.25; margin: 1.8em 0 0.6em; padding-bottom: 0.2em;
  border-bottom: 2px solid #d8dde3; }
h3 { font-size: 1.1em; margin: 0 0 0.3em; display: flex; align-items: center; gap: 8px;
  overflow-wrap: anywhere; }
p, li { max-width: 46em; }
.made { color: #555; margin-top: 0; overflow-wrap: anywhere; }
.verdicts { display: grid; gap: 0 16px;
  grid-template-columns: repeat(auto-fill, minmax(min(100%, 320px), 1fr)); }
.verdict { border: 1px solid #d8dde3; border-left: 6px solid #8a96a3; border-radius: 6px;
  padding: 12px 16px; margin-bottom: 16px;
  display: grid; grid-row: span 5; grid-template-rows: subgrid; align-content: start; }
.verdict > * { margin-top: 0; }
.verdict.unusual { border-left-color: #E69F00; }
.verdict.rare { border-left-color: #D55E00; }
.verdict.overall { background: #f6f8fa; }
.headline { font-size: 1.2em; font-weight: bold; margin: 0 0 0.4em; }
.figures { display: grid; grid-template-columns: max-content auto; gap: 0 16px; margin: 0 0 0.6em; }
.figures dt { color: #555; }
.figures dd { margin: 0; font-variant-numeric: tabular-nums; white-space: nowrap; }
.verdict details { color: #555; }
.verdict details dl { margin: 0.4em 0 0; }
.caution { margin: 1em 0 0; }
svg.key { flex: none; }
figure { margin: 0; overflow-x: auto; }
figure svg.chart { display: block; width: 100%; height: auto; }
figcaption { color: #555; font-size: 0.9em; margin-top: 0.4em; }
.narrow-only { display: none; }
table { border-collapse: collapse; width: 100%; font-variant-numeric: tabular-nums; }
th, td { padding: 5px 8px; border-bottom: 1px solid #e2e6ea; text-align: left;
  vertical-align: top; }
th { background: #f2f4f6; }
td.num, th.num { text-align: right; }
td { overflow-wrap: anywhere; }
tr.outside td { background: #fff6e5; }
code { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: 0.9em;
  overflow-wrap: anywhere; }
.visually-hidden { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap; }
@media screen and (max-width: 760px) {
  body { font-size: 16px; }
  main { padding: 8px 12px 24px; }
  h1 { font-size: 1.6em; }
  figure svg.chart { width: 720px; max-width: none; }
  .narrow-only { display: block; }
  table.stack thead { position: absolute; width: 1px; height: 1px; overflow: hidden;
    clip: rect(0 0 0 0); clip-path: inset(50%); }
  table.stack, table.stack tbody, table.stack tr { display: block; width: 100%; }
  table.stack tr { border: 1px solid #d8dde3; border-radius: 6px; margin: 0 0 10px;
    padding: 6px 10px; }
  table.stack td { display: flex; justify-content: space-between; gap: 1em; border: 0;
    padding: 2px 0; text-align: right; }
  table.stack td::before { content: attr(data-label); font-weight: bold; color: #555;
    text-align: left; flex: none; }
}
@media print {
  @page { margin: 15mm; }
  body { background: #fff; font-size: 10.5pt; }
  main { max-width: none; padding: 0; }
  figure { overflow: visible; }
  figure svg.chart { width: 100%; max-width: 100%; }
  .narrow-only { display: none; }
  .verdict, figure, tr, li { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  th { background: none; }
  tr.outside td { background: none; font-weight: bold; }
}
</style>
</head>
<body>
<main>
)";

QString escaped(const QString &text)
{
    return printable(text).toHtmlEscaped();
}

// A name or file name from a file, set apart so that a right-to-left mark in it stays inside.
QString isolatedHtml(const QString &shown)
{
    return QStringLiteral("<bdi>") + balancedIsolates(shown).toHtmlEscaped()
            + QStringLiteral("</bdi>");
}

QString nameHtml(const QString &player)
{
    return isolatedHtml(displayName(player));
}

QString fileHtml(const QString &file)
{
    return isolatedHtml(printable(file));
}

QString percent(const ChanceStats &s)
{
    return s.cards == 0 ? QStringLiteral("–")
                        : QStringLiteral("%1 %").arg(100.0 * s.hitRate, 0, 'f', 1);
}

QString percentWithRange(const ChanceStats &s)
{
    return s.cards == 0 ? QStringLiteral("–") : rateWithRange(s);
}

QString headline(const ChanceStats &s, int chances)
{
    const bool above = static_cast<double>(s.hits) >= s.expected;
    switch (readingOf(s, chances)) {
    case Reading::NothingToJudge:
        return QStringLiteral("No cards revealed yet");
    case Reading::OrdinaryLuck:
        return QStringLiteral("Within ordinary luck");
    case Reading::UnusualForLuck:
        return above ? QStringLiteral("More hits than chance usually gives")
                     : QStringLiteral("Fewer hits than chance usually gives");
    case Reading::RareForLuck:
        return above ? QStringLiteral("Far more hits than luck usually gives")
                     : QStringLiteral("Far fewer hits than luck usually gives");
    }
    return QString();
}

QString readingClass(const ChanceStats &s, int chances)
{
    switch (readingOf(s, chances)) {
    case Reading::UnusualForLuck:
        return QStringLiteral(" unusual");
    case Reading::RareForLuck:
        return QStringLiteral(" rare");
    default:
        return QString();
    }
}

QString figure(const QString &term, const QString &value)
{
    return QStringLiteral("<dt>%1</dt><dd>%2</dd>").arg(term, value);
}

// `chances` is the number of players a player's p_anytime is read against, 1 for a record of
// its own.
QString verdictCard(const Total &total, const QString &name, const QByteArray &key,
                    const QString &extraClass, int chances)
{
    const ChanceStats &s = total.stats;
    QString html = QStringLiteral("<article class=\"verdict%1%2\">\n<h3>%3%4</h3>\n")
                           .arg(readingClass(s, chances), extraClass, QString::fromUtf8(key), name);
    html += QStringLiteral("<p class=\"headline\">%1</p>\n").arg(headline(s, chances));
    if (s.cards > 0) {
        html += QStringLiteral("<dl class=\"figures\">");
        html += figure(QStringLiteral("Sessions"), QString::number(total.sessions));
        html += figure(QStringLiteral("Cards"), QString::number(s.cards));
        html += figure(QStringLiteral("Hits"),
                       QStringLiteral("%1 (%2)").arg(s.hits).arg(percent(s)));
        html += figure(QStringLiteral("95 % range"),
                       QStringLiteral("%1–%2 %")
                               .arg(100.0 * s.rate.low, 0, 'f', 1)
                               .arg(100.0 * s.rate.high, 0, 'f', 1));
        html += figure(QStringLiteral("Expected by chance"),
                       QStringLiteral("%1 (20 %)").arg(s.expected, 0, 'f', 1));
        html += figure(QStringLiteral("Evidence"), formatEvidence(s.logEvidence));
        html += figure(QStringLiteral("Its strength"), evidenceStep(s.logEvidence));
        html += figure(QStringLiteral("p anytime"), formatProbability(s.logAnytime));
        if (chances > 1)
            html += figure(QStringLiteral("Any of %1 players").arg(chances),
                           formatProbability(logAnytimeAmong(s, chances)));
        html += QStringLiteral("</dl>\n");
    }
    html += QStringLiteral("<p>%1</p>\n").arg(briefVerdict(s, chances).toHtmlEscaped());
    if (s.cards > 0) {
        html += QStringLiteral("<details><summary>For a number of cards fixed in advance"
                               "</summary><dl class=\"figures\">");
        html += figure(QStringLiteral("z score"), QString::asprintf("%+.2f", s.z));
        html += figure(QStringLiteral("P(X ≥ %1)").arg(s.hits), formatProbability(s.logAtLeast));
        html += figure(QStringLiteral("P(X ≤ %1)").arg(s.hits), formatProbability(s.logAtMost));
        html += figure(QStringLiteral("As far, either side"), formatProbability(s.logAsFar));
        html += QStringLiteral("</dl></details>\n");
    }
    return html + QStringLiteral("</article>\n");
}

QString verdicts(const ReportData &data)
{
    const int chances = static_cast<int>(data.players.size());
    QString html = QStringLiteral("<section>\n<h2>Verdict</h2>\n<div class=\"verdicts\">\n");
    for (qsizetype p = 0; p < data.players.size(); ++p)
        html += verdictCard(data.players[p], nameHtml(data.players[p].label), svgPlayerKey(p),
                            QString(), chances);
    if (data.players.size() > 1)
        html += verdictCard(data.overall, QStringLiteral("All players together"), QByteArray(),
                            QStringLiteral(" overall"), 1);
    html += QStringLiteral("</div>\n");
    if (chances > 1)
        html += QStringLiteral("<p class=\"caution\">%1 players are %1 chances: among %1 players "
                               "guessing at chance, one of them reaches evidence as strong as a "
                               "player's with a probability of up to %1 times that player's "
                               "p anytime (“Any of %1 players”), and each player's reading is "
                               "taken from that. All players together are one record, read on "
                               "its own.</p>\n")
                        .arg(chances);
    return html
            + QStringLiteral("<p class=\"caution\">%1 “How to read this”, at the end of "
                             "the page, says why.</p>\n</section>\n")
                      .arg(verdictCaution().toHtmlEscaped());
}

QString chart(const ReportData &data)
{
    QString svg = QString::fromUtf8(svgChartElement(data));
    svg.replace(QStringLiteral("<svg "), QStringLiteral("<svg class=\"chart\" "));
    return QStringLiteral("<section>\n<h2>Chart</h2>\n<figure>\n<p class=\"narrow-only "
                          "made\">The chart is wider than this screen: swipe it sideways.</p>\n")
            + svg
            + QStringLiteral("\n<figcaption>Hover over or tap a point for its figures. Hollow "
                             "points lie inside the range chance gives 95 % of the time; filled, "
                             "ringed points lie outside it.</figcaption>\n</figure>\n</section>\n");
}

QString cell(const QString &label, const QString &value, bool number = false)
{
    return QStringLiteral("<td%1 data-label=\"%2\">%3</td>")
            .arg(number ? QStringLiteral(" class=\"num\"") : QString(), label, value);
}

QString headerRow(const QStringList &labels, qsizetype firstNumber)
{
    QString html = QStringLiteral("<thead><tr>");
    for (qsizetype i = 0; i < labels.size(); ++i)
        html += QStringLiteral("<th scope=\"col\"%1>%2</th>")
                        .arg(i >= firstNumber ? QStringLiteral(" class=\"num\"") : QString(),
                             labels[i]);
    return html + QStringLiteral("</tr></thead>\n");
}

bool outsideItsRange(const ReportSession &rs)
{
    return rs.stats.cards > 0
            && (rs.stats.hits < rs.chanceRange.lo || rs.stats.hits > rs.chanceRange.hi);
}

// Up to this many sessions the page lists each one; beyond, no one reads row after row, and
// the page would take long to open: it sums them up in groups, and the CSV lists them all.
constexpr qsizetype mostListed = 500;
constexpr qsizetype mostGroups = 200;

QString sessionGroups(const ReportData &data)
{
    const qsizetype count = data.sessions.size();
    qsizetype size = 1;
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
    QString html =
            QStringLiteral("<section>\n<h2>Sessions in date order</h2>\n<p>%L1 sessions are "
                           "more than anyone reads one by one: here they are in groups of %L2 "
                           "in date order, numbered as in the chart. The CSV file "
                           "(<code>--csv</code>) lists every session. Chance alone puts about "
                           "one session in twenty outside the range it gives 95 % of the time."
                           "</p>\n<table class=\"stack\">\n")
                    .arg(count)
                    .arg(size);
    html += headerRow(labels, 3);
    html += QStringLiteral("<tbody>\n");
    for (qsizetype first = 0; first < count; first += size) {
        const qsizetype end = std::min(count, first + size);
        QSet<QString> players;
        qint64 cards = 0, hits = 0;
        qsizetype withCards = 0, outside = 0;
        for (qsizetype i = first; i < end; ++i) {
            const ReportSession &rs = data.sessions[i];
            players.insert(rs.session.player);
            cards += rs.stats.cards;
            hits += rs.stats.hits;
            withCards += rs.stats.cards > 0 ? 1 : 0;
            outside += outsideItsRange(rs) ? 1 : 0;
        }
        const ChanceStats s = chanceStats(cards, hits);
        html += QStringLiteral("<tr>")
                + cell(labels[0], QStringLiteral("%1–%2").arg(first + 1).arg(end))
                + cell(labels[1], data.sessions[first].time.when.date().toString(Qt::ISODate))
                + cell(labels[2], data.sessions[end - 1].time.when.date().toString(Qt::ISODate))
                + cell(labels[3], QString::number(players.size()), true)
                + cell(labels[4], QString::number(cards), true)
                + cell(labels[5], QString::number(hits), true)
                + cell(labels[6], percentWithRange(s), true)
                + cell(labels[7],
                       withCards == 0 ? QStringLiteral("–")
                                      : QStringLiteral("%1 of %2 (%3 %)")
                                                .arg(outside)
                                                .arg(withCards)
                                                .arg(100.0 * static_cast<double>(outside)
                                                             / static_cast<double>(withCards),
                                                     0, 'f', 1),
                       true)
                + QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

QString sessionTable(const ReportData &data)
{
    if (data.sessions.size() > mostListed)
        return sessionGroups(data);
    const QStringList labels{ "#",
                              "Player",
                              "Date",
                              "Time",
                              "Cards",
                              "Hits",
                              "Hit rate (95 % range)",
                              "Chance range (95 %)",
                              "File" };
    QString html = QStringLiteral("<section>\n<h2>Sessions in date order</h2>\n"
                                  "<table class=\"stack\">\n");
    html += headerRow(labels, 4);
    html += QStringLiteral("<tbody>\n");
    int number = 0;
    for (const ReportSession &rs : data.sessions) {
        const ChanceStats &s = rs.stats;
        QString range = QStringLiteral("–");
        bool outside = false;
        if (s.cards > 0) {
            const HitRange &r = rs.chanceRange;
            range = QStringLiteral("%1–%2 hits").arg(r.lo).arg(r.hi);
            outside = s.hits < r.lo || s.hits > r.hi;
            if (outside)
                range +=
                        s.hits > r.hi ? QStringLiteral(", above it") : QStringLiteral(", below it");
        }
        html += outside ? QStringLiteral("<tr class=\"outside\">") : QStringLiteral("<tr>");
        html += cell(labels[0], QString::number(++number))
                + cell(labels[1], nameHtml(rs.session.player))
                + cell(labels[2], escaped(rs.session.date))
                + cell(labels[3], escaped(rs.session.time))
                + cell(labels[4], QString::number(s.cards), true)
                + cell(labels[5], QString::number(s.hits), true)
                + cell(labels[6], percentWithRange(s), true) + cell(labels[7], range, true)
                + cell(labels[8], QStringLiteral("<code>%1</code>").arg(fileHtml(rs.session.file)));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

QString totalsTable(const ReportData &data)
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
    if (chances > 1)
        labels << QStringLiteral("Any of %1 players").arg(chances);
    QString html = QStringLiteral("<section>\n<h2>Totals against chance</h2>\n");
    if (chances > 1)
        html += QStringLiteral("<p>%1 players are %1 chances: “Any of %1 players” is %1 times a "
                               "player's p anytime, the chance that luck alone lifts any one of "
                               "%1 players that high.</p>\n")
                        .arg(chances);
    html += QStringLiteral("<table class=\"stack\">\n");
    html += headerRow(labels, 1);
    html += QStringLiteral("<tbody>\n");
    QList<Total> rows = data.players;
    rows << data.overall;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Total &t = rows[r];
        const ChanceStats &s = t.stats;
        html += QStringLiteral("<tr>") + cell(labels[0], nameHtml(t.label))
                + cell(labels[1], QString::number(t.sessions), true)
                + cell(labels[2], QString::number(s.cards), true)
                + cell(labels[3], QString::number(s.hits), true)
                + cell(labels[4], percentWithRange(s), true)
                + cell(labels[5], QString::number(s.expected, 'f', 1), true)
                + cell(labels[6],
                       s.cards == 0 ? QStringLiteral("–") : QString::asprintf("%+.2f", s.z), true)
                + cell(labels[7], formatProbability(s.logAtLeast), true)
                + cell(labels[8], formatProbability(s.logAtMost), true)
                + cell(labels[9], formatProbability(s.logAsFar), true)
                + cell(labels[10], formatEvidence(s.logEvidence), true)
                + cell(labels[11], formatProbability(s.logAnytime), true);
        if (chances > 1)
            html += cell(labels[12],
                         r + 1 == rows.size() ? QStringLiteral("–")
                                              : formatProbability(logAnytimeAmong(s, chances)),
                         true);
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

// A folder of duplicates can give a note for every session in it; the messages on standard error
// name every one.
constexpr qsizetype mostProblemsListed = 100;

QString problemList(const QList<Problem> &problems)
{
    QString html = QStringLiteral("<ul>\n");
    for (const Problem &p : problems.mid(0, mostProblemsListed)) {
        const QString where = p.line > 0
                ? fileHtml(p.file) + QLatin1Char(':') + QString::number(p.line)
                : fileHtml(p.file);
        html += QStringLiteral("<li><code>%1</code>: %2</li>\n").arg(where, escaped(p.message));
    }
    if (problems.size() > mostProblemsListed)
        html += QStringLiteral("<li>and %L1 more, each named in the messages of "
                               "clairdeck-report</li>\n")
                        .arg(problems.size() - mostProblemsListed);
    return html + QStringLiteral("</ul>\n");
}

QString leftOut(const Collected &input)
{
    QList<Problem> problems;
    for (const Problem &p : input.skipped)
        if (!input.sessions.isEmpty() || !input.foldersWithoutSessions.contains(p.file))
            problems << p;
    QString html;
    if (!problems.isEmpty())
        html += QStringLiteral("<section>\n<h2>Left out of this report</h2>\n<p>These files or "
                               "lines could not be counted. Until they are, the record is not "
                               "complete.</p>\n")
                + problemList(problems) + QStringLiteral("</section>\n");
    if (!input.notes.isEmpty())
        html += QStringLiteral("<section>\n<h2>Notes</h2>\n") + problemList(input.notes)
                + QStringLiteral("</section>\n");
    return html;
}

const char *const howToRead = R"(<section>
<h2>How to read this</h2>
<h3>What 20 % means</h3>
<p>Each card shows one of five symbols, so a blind guess is right one time in five: 20 %. A
player without any gift hits about 20 % of the cards in the long run, some sessions more and
some less.</p>
<h3>The shaded band</h3>
<p>In the upper view the band shows, for a session of that many cards, the hit rates that
chance alone gives 95 % of the time. So even pure luck puts about one session in twenty outside
it. Short sessions have wide bands: five cards can give anything from 0 to 60 % by luck.</p>
<p>The lower view counts all of a player's cards up to each session. Its band narrows as the
cards add up, because luck evens out over many cards. A player who guesses at chance drifts
towards the 20 % line and stays inside the band; a real gift would climb out of it and stay
out.</p>
<h3>Evidence that allows for when you stopped</h3>
<p>Players stop when they like: after a good run, or when a session has gone well. A
probability worked out for a number of cards fixed in advance does not allow for that. Among
players guessing at pure chance who look after every spread and stop as soon as that figure
falls below 0.05, more than one in four stop with a result that looks unusual for luck.</p>
<p>So the verdict rests on a figure that holds however you played. After every spread, in the
order the sessions were played, the report weighs the record so far: how much more likely are
its hits if your hit rate lies somewhere near 20 %, above or below, than if it is exactly 20 %?
That ratio starts at 1, and chance alone keeps it at 1 on average, whatever you do.
<strong>p anytime</strong> is 1 divided by the highest it ever reached: the chance that luck
alone would ever have reached evidence that strong, however long you went on and whenever you
stopped. It is larger than the probability for a fixed number of cards, because it is
honest about stopping when ahead: one session of 22 hits in 50 cards has 1.0e-04 (about 1 in
9,800) for exactly 50 cards, but about 1 in 60 for a player who could have stopped at any
spread.</p>
<p><strong>Evidence against chance</strong> is that ratio at the end of the record: 12 means
the hits are 12 times as likely with a hit rate near 20 % as with exactly 20 %. Below 1/3 it
speaks for chance; 1/3 to 3 is hardly any; 3 to 20 is some; 20 to 150 strong; more is very
strong. “Near 20 %” is a mixture fixed before any record was seen: hit rates spread around
20 % as widely as ±23 points and as narrowly as ±0.44 points, each weighted alike. The
probabilities for a fixed number of cards, P(X ≥ hits), P(X ≤ hits) and both sides together,
stay in each card's details and in the totals: they are right for what they measure.</p>
<h3>Many players, many chances</h3>
<p>With many players some are bound to have a lucky record. In a report over 30 players, each
player's figure is read against 30 chances: the chance that any one of 30 players at pure
chance reaches that evidence is at most 30 times their p anytime. So a class of 30 does not
crown one of them by luck. All players together are one record of their own.</p>
<h3>The hit rate's range</h3>
<p>Beside each hit rate stands its exact 95 % range (Clopper and Pearson's): the hit rates
that could well have given this record. A short record has a wide range; a long one pins the
rate down. If the range holds 20 %, the record cannot tell you from chance.</p>
<h3>How the cards are dealt</h3>
<p>Clairdeck deals each spread from its generator, seeded from the millisecond of the day at
which you ask for the spread, so a day's 86,400,000 milliseconds give every spread there is.
Every one of them was dealt by the game's own code and counted: each card shows each symbol
17,280,000 times to within 17, each pair of cards each pair of symbols as evenly, and a fixed
guess hits 0 to 5 cards as often as chance says (28,311,433 times none against 28,311,552
expected, … 27,763 times all five against 27,648; chi-square 1.50 with 5 degrees of freedom).
The deal itself is fair.</p>
<h3>Why a small probability is not a proof</h3>
<p>The probabilities answer one question: if only chance were at work, how often would a result
at least this far from 20 % turn up? A small number says the result is unusual for luck. It is
not the chance that you have a gift, and with many sessions and many players some unusual
results are bound to turn up. Look at the whole record, not the best moment in it.</p>
<h3>Why every session must be in the record</h3>
<p>Leaving out the poor sessions, or saving only the good ones, turns plain luck into an
apparent gift. The report can only count what was saved: save every session you play, and keep
the files.</p>
</section>
)";

QString madeLine(const QStringList &inputs)
{
    QStringList shown;
    for (const QString &path : inputs) {
        const QString canonical = pathInfo(path).canonical; // "." says little on a page
        shown << QStringLiteral("<code>%1</code>")
                         .arg(fileHtml(nativePath(canonical.isEmpty() ? path : canonical)));
    }
    return QStringLiteral("<p class=\"made\">Made %1 by clairdeck-report %2 from %3.</p>\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 QStringLiteral(CLAIRDECK_VERSION), shown.join(QStringLiteral(", ")));
}

const char *const noSessionsYet = R"(<section>
<h2>No saved sessions yet</h2>
<p>There is nothing to compare with chance yet: no saved session was found.</p>
<p>Play a session in Clairdeck: choose “Test &amp; Train”, give your name, guess and reveal as
many spreads as you like. When you leave the game with Exit, answer Yes to “Would you like to
save session?” and give the session a name. Then open this report again.</p>
<p>The more cards you play, the clearer the answer. Save every session, the good ones and the
poor ones alike: only a complete record can tell luck from more than luck.</p>
</section>
)";

} // namespace

QByteArray htmlReport(const ReportData &data, const Collected &input, const QStringList &inputs)
{
    QString html = QString::fromUtf8(head);
    html += QStringLiteral("<h1>Are you beating chance?</h1>\n") + madeLine(inputs);
    if (data.sessions.isEmpty()) {
        html += QString::fromUtf8(noSessionsYet) + leftOut(input);
    } else {
        html += verdicts(data) + chart(data) + sessionTable(data) + totalsTable(data)
                + leftOut(input) + QString::fromUtf8(howToRead);
    }
    html += QStringLiteral("</main>\n</body>\n</html>\n");
    return html.toUtf8();
}

} // namespace report
