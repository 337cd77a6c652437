// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageVerdicts.h"

#include "report/figures/PlayedAndSaved.h"
#include "report/writing/PageText.h"
#include "report/writing/SvgChart.h"

namespace report {
namespace {

// Builds the verdict section: a grid of cards, one per player and one for all together when there
// are several, followed by notes in plain paragraphs. writeVerdicts picks what each card is read
// against and verdictCard writes it, taking headline and border class from the same readingOf
// result so that words and colour agree. The number of players runs through all of it as the
// number of chances: above one, it adds a corrected probability to the players' cards and a note
// that explains it.
QString headline(const ChanceStats &s, int chances)
{
    // Hits equal to the expected number count as above. Only the unusual and rare readings use
    // this.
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
    // Reached only if the reading is none of the four cases above.
    return QString();
}

// The leading space is needed because the result is appended to "verdict", giving for example
// "verdict rare overall". Other readings add nothing and keep the neutral border.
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

// Writes a term and its value as a dt and dd pair, so a dl must be open.
void figure(Markup &page, const QString &term, const QString &value)
{
    page.element("dt", Layout::Inline, term).element("dd", Layout::Inline, value);
}

// The card of the player at `player` in ReportData::players, or of all players together (-1).
// `chances` is the number of players a player's p_anytime is read against, 1 for a record of
// its own. `beside` sets every spread played beside the saved sessions alone, with a record.
void verdictCard(Markup &page, const Total &total, qsizetype player, int chances,
                 const QString &beside)
{
    const ChanceStats &s = total.stats;
    page.start("article", Layout::Block)
            .attribute("class",
                       QStringLiteral("verdict") + readingClass(s, chances)
                               + (player < 0 ? QStringLiteral(" overall") : QString()));
    page.start("h3", Layout::Line);
    if (player < 0) {
        page.text(QStringLiteral("All players together"));
    } else {
        // The key takes its look from the player's index, so this must be the position in
        // ReportData::players for the card to match the chart.
        writePlayerKey(page, player);
        writeName(page, total.label);
    }
    page.end();
    page.start("p", Layout::Line).attribute("class", QStringLiteral("headline"));
    page.text(headline(s, chances)).end();
    // Without cards there are no figures to show, and the card holds just its name, headline and
    // brief verdict.
    if (s.cards > 0) {
        page.start("dl", Layout::Line).attribute("class", QStringLiteral("figures"));
        figure(page, QStringLiteral("Sessions"), QString::number(total.sessions));
        figure(page, QStringLiteral("Cards"), QString::number(s.cards));
        figure(page, QStringLiteral("Hits"),
               QStringLiteral("%1 (%2 %)").arg(s.hits).arg(100.0 * s.hitRate, 0, 'f', 1));
        figure(page, QStringLiteral("95 % range"),
               QStringLiteral("%1–%2 %")
                       .arg(100.0 * s.rate.low, 0, 'f', 1)
                       .arg(100.0 * s.rate.high, 0, 'f', 1));
        // The 20 % is fixed text, not worked out from s.expected, so a different chance rate would
        // have to be changed here as well.
        figure(page, QStringLiteral("Expected by chance"),
               QStringLiteral("%1 (20 %)").arg(s.expected, 0, 'f', 1));
        figure(page, QStringLiteral("Evidence"), formatEvidence(s.logEvidence));
        figure(page, QStringLiteral("Its strength"), evidenceStep(s.logEvidence));
        figure(page, QStringLiteral("p anytime"), formatProbability(s.logAnytime));
        // With a single chance there is nothing to correct for, so the line is left out.
        if (chances > 1)
            figure(page, QStringLiteral("Any of %1 players").arg(chances),
                   formatProbability(logAnytimeAmong(s, chances)));
        page.end();
    }
    // The comparison with the saved sessions joins the same paragraph, not one of its own: the
    // style sheet gives a card five rows, and another child would need a sixth.
    page.element("p", Layout::Line,
                 beside.isEmpty() ? briefVerdict(s, chances)
                                  : briefVerdict(s, chances) + QLatin1Char(' ') + beside);
    // These figures hold only if the number of cards was set beforehand, so they are folded away
    // under a summary that says so.
    if (s.cards > 0) {
        page.start("details", Layout::Line)
                .element("summary", Layout::Inline,
                         QStringLiteral("For a number of cards fixed in advance"));
        page.start("dl").attribute("class", QStringLiteral("figures"));
        figure(page, QStringLiteral("z score"), QString::asprintf("%+.2f", s.z));
        figure(page, QStringLiteral("P(X ≥ %1)").arg(s.hits), formatProbability(s.logAtLeast));
        figure(page, QStringLiteral("P(X ≤ %1)").arg(s.hits), formatProbability(s.logAtMost));
        figure(page, QStringLiteral("As far, either side"), formatProbability(s.logAsFar));
        // Closes the list, then the details element.
        page.end().end();
    }
    page.end();
}

} // namespace

void writeVerdicts(Markup &page, const ReportData &data)
{
    // Players without cards count too, as this is the length of the whole list.
    const int chances = static_cast<int>(data.players.size());
    page.start("section", Layout::Block).element("h2", Layout::Line, QStringLiteral("Verdict"));
    page.start("div", Layout::Block).attribute("class", QStringLiteral("verdicts"));
    for (qsizetype p = 0; p < data.players.size(); ++p) {
        const Total &player = data.players[p];
        // The player's label is the key to their saved sessions. Without a record there is nothing
        // to compare, and the empty text leaves the brief verdict on its own.
        verdictCard(page, player, p, chances,
                    data.withRecord ? playedAndSaved(player, data.savedOf(player.label), chances)
                                    : QString());
    }
    // With one player this card would repeat the first. It is read with one chance, as all players
    // together make one record.
    if (data.players.size() > 1)
        verdictCard(page, data.overall, -1, 1,
                    data.withRecord ? playedAndSaved(data.overall, data.savedOverall) : QString());
    // Ends the grid before the notes, which would otherwise be laid out in its columns like cards.
    page.end();
    if (!data.withRecord)
        page.start("p", Layout::Line)
                .attribute("class", QStringLiteral("caution"))
                .text(onlySavedCounted())
                .end();
    for (const RecordRead &record : data.records) {
        page.start("p", Layout::Line)
                .attribute("class", QStringLiteral("caution"))
                .text(QStringLiteral("Every spread played is counted from the record of play "))
                .start("code");
        writeFile(page, record.file);
        // The first end closes the code element, so the sentence follows the file name in the
        // page's normal type.
        page.end().text(QStringLiteral(": ") + recordSentence(record)).end();
    }
    if (chances > 1)
        page.start("p", Layout::Line)
                .attribute("class", QStringLiteral("caution"))
                .text(QStringLiteral("%1 players are %1 chances: among %1 players guessing at "
                                     "chance, one of them reaches evidence as strong as a "
                                     "player's with a probability of up to %1 times that "
                                     "player's p anytime (“Any of %1 players”), and each "
                                     "player's reading is taken from that. All players "
                                     "together are one record, read on its own.")
                              .arg(chances))
                .end();
    page.start("p", Layout::Line)
            .attribute("class", QStringLiteral("caution"))
            .text(verdictCaution()
                  + QStringLiteral(" “How to read this”, at the end of the page, says why."))
            .end();
    page.end();
}

} // namespace report
