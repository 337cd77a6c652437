// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageGuide.h"

namespace report {
namespace {

// The sections' prose is written here, with its emphasis and its line breaks, as trusted markup:
// nothing from the files is in it.
const char *const howToRead = R"(<h3>What 20 % means</h3>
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
<h3>Why every spread must be counted</h3>
<p>Leaving out the poor sessions, or saving only the good ones, turns plain luck into an
apparent gift. So Clairdeck keeps a record of every spread you reveal, saved or not: the file
<code>played.cdk</code> in the folder where it saves your sessions
(<code>~/.local/share/clairdeck</code> on Linux, <code>%LOCALAPPDATA%\Clairdeck</code> on
Windows, the browser's storage for the web page, whose panel offers it for download). The
report counts every spread from it, in the order played, and each saved session it does not hold
(from before the record began, or from another folder) once beside it; the saved sessions alone
stand beside that, to compare. Each line of the record carries a hash chained to the line before
it, so that a line changed or taken out is found, and the report says from where the record can
no longer be vouched for. To begin again, delete <code>played.cdk</code>: the next spread you
reveal starts a new record.</p>
)";

// This text goes into the page unescaped, so an ampersand must be written as &amp; and each tag
// opened here must be closed here. The raw string ends at the first closing parenthesis directly
// followed by a straight double quote, so that pair must not occur in the prose; the curly quotes
// around the game's labels do not end it. The labels are fixed text: renaming one in the game does
// not change it here.
const char *const noSessionsYet =
        R"(<p>There is nothing to compare with chance yet: no saved session and no record of play
was found.</p>
<p>Play a session in Clairdeck: choose “Test &amp; Train”, give your name, guess and reveal as
many spreads as you like. When you leave the game with Exit, answer Yes to “Would you like to
save session?” and give the session a name. Then open this report again.</p>
<p>The more cards you play, the clearer the answer. Clairdeck keeps every spread you reveal in
its record of play, <code>played.cdk</code> in the same folder, whether you save the session or
not: only a complete record can tell luck from more than luck.</p>
)";

// Wraps one block of fixed prose in a section under a second-level heading, which is why the prose
// itself starts its headings at h3. The heading is ordinary text and gets escaped; the prose must
// already be markup.
void writeSection(Markup &page, const QString &heading, const char *prose)
{
    page.start("section", Layout::Block).element("h2", Layout::Line, heading);
    // The prose holds characters outside ASCII, such as ±, ≥ and curly quotes, so its bytes must
    // be decoded as UTF-8; read as Latin-1, each would turn into several wrong characters. That
    // requires the literals to be compiled as UTF-8. Markup does not see the tags inside the
    // prose, so its check for open elements cannot find one left unclosed there. The prose ends
    // with a line break, which puts the section's end tag on its own line.
    page.trusted(QString::fromUtf8(prose)).end();
}

} // namespace

// The figures in this section are fixed text, not taken from the report's data, so a change to the
// thresholds, the mixture or the dealing elsewhere has to be carried over by hand. The dealing
// figures can be checked: a day has 24 x 60 x 60 x 1000 = 86,400,000 milliseconds, and a fifth of
// that is 17,280,000. A fixed guess misses all five cards with probability 0.8^5 = 0.32768, giving
// 28,311,552 spreads, and hits all five with 0.2^5 = 0.00032, giving 27,648. Six possible
// outcomes, 0 to 5 hits, leave 5 degrees of freedom.
void writeHowToRead(Markup &page)
{
    // The guide's example of about 1 in 60 follows from its own rule that p anytime is 1 divided
    // by the highest ratio reached: a highest ratio of about 60 gives it. Read against 30 players,
    // the bound is 30 times that, about 0.5, so the same record would no longer stand out.
    writeSection(page, QStringLiteral("How to read this"), howToRead);
}

// Takes the place of the verdicts, chart, tables and guide when the report has no sessions. The
// prose therefore has to make sense alone and cannot refer to the explanations in the guide, which
// is not on that page.
void writeNoSessionsYet(Markup &page)
{
    writeSection(page, QStringLiteral("No saved sessions yet"), noSessionsYet);
}

} // namespace report
