// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/ReportData.h"

#include "report/figures/ChanceEvidence.h"

#include <QHash>

#include <algorithm>

namespace report {

ReportData buildReport(const QList<SavedSession> &sessions, const StrftimeFormats &formats)
{
    ReportData data;
    data.sessions.reserve(sessions.size());
    for (const SavedSession &session : sessions)
        data.sessions << ReportSession{
            session, readSessionTime(session.date, session.time, formats, session.fileTime), {}, {}
        };
    // The order the cards were played in, which the evidence follows: sessions of the same
    // moment by their files' names, those of one file as it holds them.
    std::stable_sort(data.sessions.begin(), data.sessions.end(),
                     [](const ReportSession &a, const ReportSession &b) {
                         if (a.time.when != b.time.when)
                             return a.time.when < b.time.when;
                         return a.session.file < b.session.file;
                     });

    // One pass over the spreads, each taken by its session's, its player's and everyone's
    // record. A lab's sessions come in a few hundred lengths; each range takes a search over
    // the tails.
    struct Record
    {
        int sessions = 0;
        ChanceEvidence evidence;
    };
    QHash<QString, Record> byPlayer;
    Record all;
    QHash<qint64, HitRange> ranges;
    // A session's totals recur (most sessions have a few hundred spreads and hits near a
    // fifth): their figures, the exact range above all, are worked out once.
    QHash<qint64, ChanceStats> byTotals;
    for (ReportSession &rs : data.sessions) {
        Record &player = byPlayer[rs.session.player];
        ++player.sessions;
        ++all.sessions;
        ChanceEvidence own;
        for (int spread = 0; spread < rs.session.spreads; ++spread)
            ChanceEvidence::addSpreadToEach(own, player.evidence, all.evidence,
                                            rs.session.hitsOfSpread(spread));
        const qint64 key = (own.cards() << 32) | own.hits();
        auto totals = byTotals.constFind(key);
        if (totals == byTotals.constEnd())
            totals = byTotals.insert(key, chanceStats(own.cards(), own.hits()));
        rs.stats = withRecord(*totals, own);
        const qint64 cards = rs.stats.cards;
        auto range = ranges.constFind(cards);
        if (range == ranges.constEnd())
            range = ranges.insert(cards, chanceRange(cards, chanceHitRate, 0.95));
        rs.chanceRange = *range;
    }
    QStringList names = byPlayer.keys();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    for (const QString &name : std::as_const(names)) {
        const Record &record = byPlayer[name];
        data.players << Total{ name, record.sessions, chanceStats(record.evidence) };
    }
    data.overall = Total{ QStringLiteral("All players"), all.sessions, chanceStats(all.evidence) };
    return data;
}

} // namespace report
