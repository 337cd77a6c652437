// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/PlayedAndSaved.h"

namespace report {
namespace {

// Puts the figures of all play and of the saved sessions into sentences for the player.
// playedAndSaved picks one of three forms, for nothing saved, for everything saved with the same
// totals, and for a part saved. Each form takes its rates from rateAndReading, which in turn takes
// the verdict from readingWords. recordSentence describes the record itself and shares only the
// wording of session counts.
QString sessions(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 session") : QStringLiteral("%L1 sessions").arg(count);
}

QString rateAndReading(const ChanceStats &stats, int chances)
{
    // Checked first, because without cards there is no rate to print: a hit rate of 0.204 gives
    // "20.4 %" and the reading, no cards give this phrase alone.
    if (stats.cards == 0)
        return QStringLiteral("no cards revealed");
    return QStringLiteral("%1 %, %2")
            .arg(100.0 * stats.hitRate, 0, 'f', 1)
            .arg(readingWords(stats, chances));
}

} // namespace

QString readingWords(const ChanceStats &stats, int chances)
{
    switch (readingOf(stats, chances)) {
    case Reading::NothingToJudge:
        return QStringLiteral("nothing to judge");
    case Reading::OrdinaryLuck:
        return QStringLiteral("within ordinary luck");
    case Reading::UnusualForLuck:
        return QStringLiteral("unusual for luck");
    case Reading::RareForLuck:
        return QStringLiteral("rare for luck");
    }
    // Reached only by a value that no case names. Without a default, a compiler can warn when a
    // Reading lacks its words.
    return QString();
}

QString playedAndSaved(const Total &played, const Total &saved, int chances)
{
    const ChanceStats &all = played.stats;
    const ChanceStats &kept = saved.stats;
    // Settled first, as nothing saved leaves no second rate to compare. One session has its own
    // form, since "All 1" would only repeat it.
    if (saved.sessions == 0)
        return played.sessions == 1 ? QStringLiteral("Played 1 session, saved none: %1.")
                                              .arg(rateAndReading(all, chances))
                                    : QStringLiteral("Played %1, saved none. All %L2: %3.")
                                              .arg(sessions(played.sessions))
                                              .arg(played.sessions)
                                              .arg(rateAndReading(all, chances));
    // Equal numbers of sessions are not enough: cards and hits must agree too before one rate can
    // stand for both sides.
    if (saved.sessions == played.sessions && kept.cards == all.cards && kept.hits == all.hits)
        return QStringLiteral("Played %1 and saved %2: %3, with the record or without it.")
                .arg(sessions(played.sessions),
                     played.sessions == 1 ? QStringLiteral("it") : QStringLiteral("every one"),
                     rateAndReading(all, chances));
    // Saved sessions at 25.3 % against 20.4 % overall count as flattered; an equal or lower rate
    // does not, nor do saved sessions without cards.
    const bool flattered = kept.cards > 0 && kept.hitRate > all.hitRate;
    // One arg fills both places of %L2, and the last call fills %4, %5 and %6 together, so the
    // order of the calls must follow the numbers.
    return QStringLiteral("Played %1, saved %L2. All %L3: %4. The %L2 saved alone: %5; %6")
            .arg(sessions(played.sessions))
            .arg(saved.sessions)
            .arg(played.sessions)
            .arg(rateAndReading(all, chances), rateAndReading(kept, chances),
                 flattered ? QStringLiteral("sessions kept because they went well always look "
                                            "better than chance.")
                           : QStringLiteral("the verdict counts every session played, not only "
                                            "those kept."));
}

QString onlySavedCounted()
{
    return QStringLiteral("Only saved sessions are counted here, and sessions kept because they "
                          "went well always look better than chance. Clairdeck keeps a record of "
                          "every revealed spread, saved or not, in played.cdk in its folder: "
                          "read with it (name that folder, or --record FILE), the report counts "
                          "all play.");
}

QString recordSentence(const RecordRead &record)
{
    QString text = QStringLiteral("%L1 spread%2 in %3")
                           .arg(record.spreads)
                           .arg(record.spreads == 1 ? QString() : QStringLiteral("s"))
                           .arg(sessions(record.sessions));
    if (record.brokenAt > 0)
        text = QStringLiteral("its chain is broken at line %L1: what follows cannot be vouched "
                              "for and is not counted; the %2 before it are.")
                       .arg(record.brokenAt)
                       .arg(text);
    else
        text += QStringLiteral(", every line vouched for by its chain.");
    // Added after either sentence, since lines can be cut off whether or not the chain is broken.
    if (record.tornLines > 0)
        text += record.tornLines == 1
                ? QStringLiteral(" A line cut off, as a power cut leaves it, was passed over.")
                : QStringLiteral(
                          " %L1 lines cut off, as a power cut leaves them, were passed over.")
                          .arg(record.tornLines);
    return text;
}

} // namespace report
