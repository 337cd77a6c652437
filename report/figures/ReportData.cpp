// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/ReportData.h"

#include "report/figures/ChanceEvidence.h"
#include "report/figures/LongRecord.h"
#include "report/reading/InParallel.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

// A lab's record holds millions of spreads, each taken by its session's record, its player's
// and everyone's. The records are worked out side by side on the processor's cores, each in the
// order the cards were played: everyone's as one task, each player's as one, the sessions' in
// blocks. A session's own record does not depend on that order, so the sessions' records are
// worked out while their times are read, which comes first.
namespace report {
namespace {

constexpr qsizetype sessionsPerTask = 512;

// A session's totals recur (most sessions have a few hundred spreads and hits near a fifth):
// their figures, the exact range above all, are worked out once for each.
class RecurringTotals
{
public:
    explicit RecurringTotals(const QList<SavedSession> &sessions)
    {
        m_totalsOfSession.reserve(static_cast<std::size_t>(sessions.size()));
        m_rangeOfSession.reserve(static_cast<std::size_t>(sessions.size()));
        for (const SavedSession &s : sessions) {
            const qint64 cards = 5 * static_cast<qint64>(s.spreads);
            m_totalsOfSession.push_back(indexOf(m_totalsIndex, m_totals, { cards, s.hits }));
            m_rangeOfSession.push_back(indexOf(m_rangeIndex, m_rangeCards, cards));
        }
        m_stats.resize(m_totals.size());
        m_ranges.resize(m_rangeCards.size());
        const auto totals = static_cast<qsizetype>(m_totals.size());
        inParallel(totals + static_cast<qsizetype>(m_rangeCards.size()), [&](qsizetype task) {
            if (task < totals) {
                const auto [cards, hits] = m_totals[static_cast<std::size_t>(task)];
                m_stats[static_cast<std::size_t>(task)] = chanceStats(cards, hits);
            } else {
                const auto r = static_cast<std::size_t>(task - totals);
                m_ranges[r] = chanceRange(m_rangeCards[r], chanceHitRate, 0.95);
            }
        });
    }

    const ChanceStats &statsOf(qsizetype session) const
    {
        return m_stats[m_totalsOfSession[static_cast<std::size_t>(session)]];
    }
    const HitRange &chanceRangeOf(qsizetype session) const
    {
        return m_ranges[m_rangeOfSession[static_cast<std::size_t>(session)]];
    }

private:
    template<typename Key>
    static std::size_t indexOf(QHash<Key, std::size_t> &index, std::vector<Key> &keys,
                               const Key &key)
    {
        const auto it = index.constFind(key);
        if (it != index.constEnd())
            return *it;
        index.insert(key, keys.size());
        keys.push_back(key);
        return keys.size() - 1;
    }

    QHash<std::pair<qint64, qint64>, std::size_t> m_totalsIndex; // cards, hits
    std::vector<std::pair<qint64, qint64>> m_totals;
    std::vector<ChanceStats> m_stats;
    std::vector<std::size_t> m_totalsOfSession;
    QHash<qint64, std::size_t> m_rangeIndex; // cards
    std::vector<qint64> m_rangeCards;
    std::vector<HitRange> m_ranges;
    std::vector<std::size_t> m_rangeOfSession;
};

// Each session with its time and its own figures, in the order the sessions were played.
QList<ReportSession> sessionsAsPlayed(const QList<SavedSession> &sessions,
                                      const StrftimeFormats &formats)
{
    const RecurringTotals recurring(sessions);
    const qsizetype count = sessions.size();
    QList<ReportSession> played;
    played.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        played << ReportSession{ sessions.at(i), {}, {}, recurring.chanceRangeOf(i) };
    ReportSession *const each = played.data(); // each task fills sessions of its own
    inParallel(1 + (count + sessionsPerTask - 1) / sessionsPerTask, [&](qsizetype task) {
        if (task == 0) {
            // One after another: the C library looks at the time zone under a lock for every
            // local time, so that side by side they would only wait for each other.
            for (qsizetype i = 0; i < count; ++i) {
                SavedSession &s = each[i].session;
                if (s.recorded.isValid()) {
                    const QDateTime local = s.recorded.toLocalTime();
                    each[i].time = SessionTime{ local, DateSource::Record,
                                                QStringLiteral("record of play") };
                    s.date = local.toString(QStringLiteral("yyyy-MM-dd"));
                    s.time = local.toString(QStringLiteral("HH:mm:ss"));
                } else {
                    each[i].time = readSessionTime(s.date, s.time, formats, s.fileTime);
                }
            }
            return;
        }
        const qsizetype first = (task - 1) * sessionsPerTask;
        for (qsizetype i = first; i < std::min(count, first + sessionsPerTask); ++i) {
            ChanceEvidence own;
            own.addSpreads(each[i].session);
            each[i].stats = withRecord(recurring.statsOf(i), own);
        }
    });
    // The order the cards were played in, which the evidence follows: sessions of the same
    // moment by their files' names, those of one file as it holds them.
    std::stable_sort(played.begin(), played.end(),
                     [](const ReportSession &a, const ReportSession &b) {
                         if (a.time.when != b.time.when)
                             return a.time.when < b.time.when;
                         return a.session.file < b.session.file;
                     });
    return played;
}

} // namespace

ReportData buildReport(const QList<SavedSession> &sessions, const StrftimeFormats &formats)
{
    ReportData data;
    data.sessions = sessionsAsPlayed(sessions, formats);

    QHash<QString, std::size_t> playerOf;
    std::vector<std::vector<const SavedSession *>> sessionsOf; // of each player, as played
    QList<const SavedSession *> all;
    all.reserve(data.sessions.size());
    for (const ReportSession &rs : std::as_const(data.sessions)) {
        all << &rs.session;
        const auto player = playerOf.constFind(rs.session.player);
        if (player != playerOf.constEnd()) {
            sessionsOf[*player].push_back(&rs.session);
        } else {
            playerOf.insert(rs.session.player, sessionsOf.size());
            sessionsOf.push_back({ &rs.session });
        }
    }
    // Everyone's record takes the longest: two helpers work out its spreads ahead from the
    // start, the players' records follow, and then every thread that is left helps.
    LongRecord everyone(std::move(all));
    std::vector<ChanceEvidence> ofPlayer(sessionsOf.size());
    constexpr qsizetype firstHelpers = 2;
    const auto players = static_cast<qsizetype>(sessionsOf.size());
    inParallel(1 + firstHelpers + players + parallelThreads(), [&](qsizetype task) {
        if (task == 0) {
            everyone.takeInOrder();
        } else if (task > firstHelpers && task <= firstHelpers + players) {
            const auto p = static_cast<std::size_t>(task - 1 - firstHelpers);
            for (const SavedSession *session : sessionsOf[p])
                ofPlayer[p].addSpreads(*session);
        } else {
            everyone.workAhead();
        }
    });

    QStringList names = playerOf.keys();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    for (const QString &name : std::as_const(names)) {
        const std::size_t p = playerOf.value(name);
        data.players << Total{ name, static_cast<int>(sessionsOf[p].size()),
                               chanceStats(ofPlayer[p]) };
    }
    data.overall = Total{ QStringLiteral("All players"), static_cast<int>(data.sessions.size()),
                          chanceStats(everyone.evidence()) };
    data.savedPlayers = data.players;
    data.savedOverall = data.overall;
    return data;
}

ReportData buildReport(const Collected &input, const StrftimeFormats &formats)
{
    if (!withRecord(input))
        return buildReport(input.sessions, formats);
    ReportData data = buildReport(input.played, formats);
    // The sessions saved, as played: also when a saved file was deleted or changed since.
    QList<SavedSession> kept;
    for (const SavedSession &session : input.played)
        if (!session.recorded.isValid() || !session.savedAs.isEmpty())
            kept << session;
    const ReportData saved = buildReport(kept, formats);
    data.withRecord = true;
    data.savedPlayers = saved.players;
    data.savedOverall = saved.overall;
    for (const ParsedRecord &record : input.records) {
        if (record.rejected)
            continue;
        data.records << RecordRead{ record.file, record.spreads, record.sessions.size(),
                                    record.brokenAt, record.tornLines };
        for (auto it = record.callsOf.cbegin(); it != record.callsOf.cend(); ++it) {
            CallTable &calls = data.calls[it.key()];
            for (std::size_t c = 0; c < calls.counts.size(); ++c)
                calls.counts[c] += it.value().counts[c];
        }
    }
    return data;
}

Total ReportData::savedOf(const QString &player) const
{
    for (const Total &t : savedPlayers)
        if (t.label == player)
            return t;
    return Total{ player, 0, chanceStats(0, 0) };
}

} // namespace report
