// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ReportData.h"

#include "report/ChanceEvidence.h"

#include <QHash>

#include <algorithm>

namespace report {

ReportData buildReport(const QList<Session> &sessions, const RegionalFormats &formats)
{
    ReportData data;
    data.sessions.reserve(sessions.size());
    for (const Session &session : sessions)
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

namespace {

// The invisible marks that reorder the text around them: a right-to-left override in a file
// name would turn the report's own words round.
bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Whole pairs must be taken first: the second half of U+1F480 is 0xDC80, which the next
        // test would otherwise show as a raw byte.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // A byte of a file name that is not UTF-8 (see NativePaths.h).
            shown += QStringLiteral("\\x%1").arg(c.unicode() - 0xDC00, 2, 16, QLatin1Char('0'));
        } else if (isDirectionControl(c)) {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()
                   || c.unicode() >= 0xFFFE) {
            // Tabs and line breaks are control characters too, so the result stays on one line.
            shown += QChar::ReplacementCharacter;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString displayName(const QString &player)
{
    return player.isEmpty() ? QStringLiteral("(no name)") : printable(player);
}

QString balancedIsolates(const QString &text)
{
    QString balanced = text;
    // Isolates opened so far and not yet closed. A pop met at zero is replaced by one visible
    // character, so the length stays the same.
    int open = 0;
    for (QChar &c : balanced) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++open;
        else if (c.unicode() == 0x2069 && open > 0)
            --open;
        else if (c.unicode() == 0x2069)
            c = QChar::ReplacementCharacter;
    }
    return balanced;
}

QString isolated(const QString &text)
{
    return QChar(0x2068) + balancedIsolates(text) + QChar(0x2069);
}

} // namespace report
