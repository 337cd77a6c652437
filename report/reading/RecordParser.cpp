// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/RecordParser.h"

#include "report/reading/InParallel.h"
#include "session/RecordFormat.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace report {
namespace {

constexpr QByteArrayView headerStart = "clairdeck-record\t";
// Lines are checked and read side by side, a window of them at a time, and then taken in the
// chain's order: the window bounds what is held of lines read ahead.
constexpr qsizetype linesPerTask = 4096;
constexpr qsizetype linesPerWindow = 16 * linesPerTask;

// The hash a line ends with, or nothing when it ends with none.
QByteArray storedHash(QByteArrayView line)
{
    return RecordFormat::hashField(line).value_or(QByteArray());
}

class Parser
{
public:
    Parser(const QByteArray &bytes, const QString &file, const QString &folder) : m_bytes(bytes)
    {
        m_result.file = file;
        m_result.folder = folder;
        findLines();
    }

    ParsedRecord run()
    {
        if (lineCount() == 0)
            return m_result;
        if (!m_bytes.startsWith(headerStart)) {
            reject(1,
                   QStringLiteral("not a record of play (it does not begin with "
                                  "\"clairdeck-record\")"));
            return m_result;
        }
        const qsizetype lines = lineCount();
        qsizetype lastGood = -1;
        for (qsizetype window = 0; window < lines && !m_done; window += linesPerWindow) {
            readAhead(window, std::min(lines, window + linesPerWindow));
            for (qsizetype i = window; i < m_windowEnd && !m_done; ++i)
                follow(i, lastGood);
        }
        if (lastGood < 0 && !m_result.rejected)
            reject(1, QStringLiteral("not a record of play (no line of it holds)"));
        finishSessions();
        return m_result;
    }

private:
    // Where the lines begin, found side by side in stretches of the bytes.
    void findLines()
    {
        const QByteArrayView all(m_bytes);
        if (all.isEmpty())
            return;
        constexpr qsizetype bytesPerTask = qsizetype(1) << 20;
        const qsizetype tasks = (all.size() + bytesPerTask - 1) / bytesPerTask;
        std::vector<std::vector<qsizetype>> starts(static_cast<std::size_t>(tasks));
        inParallel(tasks, [&](qsizetype task) {
            const qsizetype from = task * bytesPerTask;
            const qsizetype to = std::min(all.size(), from + bytesPerTask);
            std::vector<qsizetype> &found = starts[static_cast<std::size_t>(task)];
            if (task == 0)
                found.push_back(0);
            for (qsizetype at = from; at < to;) {
                const void *end = std::memchr(all.data() + at, '\n', std::size_t(to - at));
                if (!end)
                    break;
                at = static_cast<const char *>(end) - all.data() + 1;
                if (at < all.size())
                    found.push_back(at);
            }
        });
        std::size_t lines = 0;
        for (const auto &found : starts)
            lines += found.size();
        m_starts.reserve(lines + 1);
        for (const auto &found : starts)
            m_starts.insert(m_starts.end(), found.cbegin(), found.cend());
        // Past the last line's end, which it may lack.
        m_starts.push_back(all.endsWith('\n') ? all.size() : all.size() + 1);
    }

    // Each line of the window against the hash the line before it ends with, and its fields:
    // independent of the other lines, so side by side.
    void readAhead(qsizetype from, qsizetype to)
    {
        m_windowStart = from;
        m_windowEnd = to;
        // Every line of the window is written below: the room of the last window serves as it is.
        m_holdsAfterPrevious.resize(static_cast<std::size_t>(to - from));
        m_read.resize(static_cast<std::size_t>(to - from));
        const QByteArray firstHash = RecordFormat::firstPreviousHash();
        inParallel((to - from + linesPerTask - 1) / linesPerTask, [&](qsizetype task) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const qsizetype first = from + task * linesPerTask;
            for (qsizetype i = first; i < std::min(to, first + linesPerTask); ++i) {
                const auto at = static_cast<std::size_t>(i - from);
                // The previous line's last characters as they are: where they are not a hash,
                // no line holds against them.
                const QByteArrayView before = i == 0 ? QByteArrayView() : lineAt(i - 1);
                const QByteArrayView previous = i == 0
                        ? QByteArrayView(firstHash)
                        : before.last(std::min(RecordFormat::hashLength, before.size()));
                const QByteArrayView line = lineAt(i);
                m_holdsAfterPrevious[at] = RecordFormat::holds(line, previous, hash) ? 1 : 0;
                // Also a line that only holds against an earlier one, past a torn line.
                m_read[at] = RecordFormat::readFields(line);
            }
        });
    }

    qsizetype lineCount() const
    {
        return m_starts.empty() ? 0 : static_cast<qsizetype>(m_starts.size()) - 1;
    }

    QByteArrayView lineAt(qsizetype i) const
    {
        const qsizetype start = m_starts[static_cast<std::size_t>(i)];
        const QByteArrayView line(m_bytes.constData() + start,
                                  m_starts[static_cast<std::size_t>(i) + 1] - 1 - start);
        return line.endsWith('\r') ? line.chopped(1) : line;
    }

    // Whether line `i` holds against the last good line, with a torn line between them or not.
    bool holds(qsizetype i, qsizetype lastGood) const
    {
        if (lastGood == i - 1 && i >= m_windowStart && i < m_windowEnd)
            return m_holdsAfterPrevious[static_cast<std::size_t>(i - m_windowStart)] != 0;
        const QByteArray previous =
                lastGood < 0 ? RecordFormat::firstPreviousHash() : storedHash(lineAt(lastGood));
        return RecordFormat::holds(lineAt(i), previous);
    }

    // The chain, line by line in order: a line that holds is taken; one cut off short of its hash
    // is torn when the next one holds against the last good line (or it is the last), and
    // otherwise the chain is broken there.
    void follow(qsizetype i, qsizetype &lastGood)
    {
        const qsizetype lines = lineCount();
        const int lineNo = static_cast<int>(i + 1);
        if (holds(i, lastGood)) {
            take(i, lastGood < 0);
            lastGood = i;
            return;
        }
        // A line cut off has lost the end of its hash; one that ends in a whole hash that does
        // not hold was changed (or put in), even where the next line holds again.
        const bool cutOff = !RecordFormat::hashField(lineAt(i));
        if (cutOff && i == lines - 1) {
            ++m_result.tornLines;
            tornSave(i);
            m_result.notes << Problem{ m_result.file, lineNo,
                                       QStringLiteral("the last line is cut off, as a power cut "
                                                      "leaves it; passed over (the lines before it "
                                                      "are good)") };
        } else if (cutOff && holds(i + 1, lastGood)) {
            ++m_result.tornLines;
            tornSave(i);
            m_result.notes << Problem{ m_result.file, lineNo,
                                       QStringLiteral("this line is cut off, as a power cut leaves "
                                                      "a line; passed over (the lines before and "
                                                      "after it are good)") };
        } else {
            m_result.brokenAt = lineNo;
            m_result.problems << Problem{
                m_result.file, lineNo,
                QStringLiteral("the record's chain is broken here: this line was changed, or lines "
                               "were added or taken out before it. What follows it (%L1 of %L2 "
                               "lines) cannot be vouched for and is not counted; the lines before "
                               "it are")
                        .arg(lines - i)
                        .arg(lines)
            };
            m_done = true;
        }
    }

    // A power cut while saving can tear the save line after the file was written. When the
    // torn line still names the whole file hash and a session the record holds, that file is
    // a copy of the record's spreads: known as saved, so that they are not counted again.
    void tornSave(qsizetype i)
    {
        QList<QByteArray> fields = lineAt(i).toByteArray().split('\t');
        if (fields.size() < 7)
            return;
        fields.resize(6);
        const QByteArray text = fields.join('\t');
        const std::optional<RecordFormat::Line> read = RecordFormat::parseLine(
                RecordFormat::chained(RecordFormat::firstPreviousHash(), text));
        if (read && read->kind == RecordFormat::Kind::Saved)
            m_tornSaves << TornSave{ read->saved.time.toMSecsSinceEpoch(),
                                     read->saved.session.toMSecsSinceEpoch(), read->saved.player,
                                     read->saved.sessionName, read->saved.fileHash };
    }

    void reject(int line, const QString &message)
    {
        m_result.rejected = true;
        m_result.sessions.clear();
        m_result.callsOf.clear();
        m_result.savedHashes.clear();
        m_result.savedNames.clear();
        m_result.spreads = 0;
        m_result.problems = { Problem{ m_result.file, line, message } };
        m_result.notes.clear();
        m_done = true;
    }

    QString excerpt(QByteArrayView line) const
    {
        constexpr qsizetype shown = 40;
        const QString start =
                QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), 4 * shown)));
        return start.size() > shown ? start.left(shown) + QChar(0x2026) : start;
    }

    void leaveOut(qsizetype i, const QString &message)
    {
        m_result.problems << Problem{ m_result.file, static_cast<int>(i + 1), message };
    }

    void take(qsizetype i, bool first)
    {
        const std::optional<RecordFormat::LineFields> &read =
                m_read[static_cast<std::size_t>(i - m_windowStart)];
        if (!read) {
            if (first)
                reject(static_cast<int>(i + 1),
                       QStringLiteral("not a record of play (its first line is not its header)"));
            else
                leaveOut(i,
                         QStringLiteral("\"%1\" is not a line of the record as this report "
                                        "knows it; not counted")
                                 .arg(excerpt(lineAt(i))));
            return;
        }
        switch (read->kind) {
        case RecordFormat::Kind::Header:
            if (!first)
                leaveOut(i, QStringLiteral("a second header inside the record; not counted"));
            else if (read->version != RecordFormat::version)
                reject(static_cast<int>(i + 1),
                       QStringLiteral("a record of version %1, which this report cannot read")
                               .arg(read->version));
            return;
        case RecordFormat::Kind::Spread:
        case RecordFormat::Kind::Saved:
            if (first) {
                reject(static_cast<int>(i + 1),
                       QStringLiteral("not a record of play (its first line is not its header)"));
                return;
            }
            if (read->kind == RecordFormat::Kind::Spread)
                spreadLine(i, read->spread);
            else
                savedLine(read->saved);
            return;
        }
    }

    // The session of a line, by when it began and whose it is; made when it is new. `player` is
    // the line's field as it stands: the same bytes are the same name, so a line of the session
    // before it makes no string.
    qsizetype sessionOf(qint64 began, QByteArrayView player)
    {
        if (m_lastSession >= 0 && m_lastBegan == began && m_lastPlayerField == player)
            return m_lastSession;
        const qsizetype session = sessionOf(began, RecordFormat::unescaped(player));
        m_lastPlayerField = player;
        return session;
    }

    qsizetype sessionOf(qint64 began, const QString &player)
    {
        const std::pair<qint64, QString> key{ began, player };
        qsizetype session = m_sessionOf.value(key, -1);
        if (session < 0) {
            session = m_result.sessions.size();
            m_sessionOf.insert(key, session);
            SavedSession s;
            s.file = m_result.file;
            s.player = player;
            m_result.sessions << s;
            m_lastNumber.push_back(std::numeric_limits<qint64>::min());
            m_recordedAt.push_back(0);
            qsizetype table = m_tableOf.value(player, -1);
            if (table < 0) {
                table = static_cast<qsizetype>(m_tables.size());
                m_tableOf.insert(player, table);
                m_tables.emplace_back();
            }
            m_tableOfSession.push_back(table);
        }
        m_lastBegan = began;
        m_lastSession = session;
        return session;
    }

    void spreadLine(qsizetype i, const RecordFormat::SpreadFields &spread)
    {
        int hits = 0;
        for (std::size_t c = 0; c < 5; ++c)
            hits += spread.cards[c] == spread.guesses[c] ? 1 : 0;
        if (spread.score != 20 * hits) {
            leaveOut(i,
                     QStringLiteral("a score of %1 % where the cards and guesses give %2 %; not "
                                    "counted")
                             .arg(spread.score)
                             .arg(20 * hits));
            return;
        }
        const qsizetype session = sessionOf(spread.session, spread.player);
        const auto s = static_cast<std::size_t>(session);
        m_recordedAt[s] = spread.time;
        if (spread.spreadNumber <= m_lastNumber[s]) {
            leaveOut(i,
                     QStringLiteral("spread %1 was revealed again after its cards had been "
                                    "shown; this line is not counted")
                             .arg(spread.spreadNumber));
            return;
        }
        m_lastNumber[s] = spread.spreadNumber;
        m_result.sessions[session].addSpreadHits(hits);
        CallTable &calls = m_tables[static_cast<std::size_t>(m_tableOfSession[s])];
        for (std::size_t c = 0; c < 5; ++c)
            ++calls.counts[static_cast<std::size_t>(5 * spread.guesses[c] + spread.cards[c])];
        ++m_result.spreads;
    }

    void savedLine(const RecordFormat::SavedFields &saved)
    {
        savedLine(sessionOf(saved.session, saved.player), saved.time,
                  RecordFormat::unescaped(saved.sessionName), saved.fileHash);
    }

    void savedLine(qsizetype session, qint64 time, const QString &sessionName,
                   QByteArrayView fileHash)
    {
        SavedSession &s = m_result.sessions[session];
        m_recordedAt[static_cast<std::size_t>(session)] = time;
        s.savedAs << sessionName;
        m_result.savedHashes.insert(QByteArray::fromHex(fileHash.toByteArray()));
        m_result.savedNames[sessionName + QStringLiteral(".txt")] << s.player;
    }

    void finishSessions()
    {
        if (m_result.rejected)
            return;
        for (const TornSave &saved : std::as_const(m_tornSaves))
            if (m_sessionOf.contains({ saved.session, saved.player }))
                savedLine(sessionOf(saved.session, saved.player), saved.time, saved.sessionName,
                          saved.fileHash);
        for (qsizetype s = 0; s < m_result.sessions.size(); ++s) {
            SavedSession &session = m_result.sessions[s];
            session.recorded = RecordFormat::utcTime(m_recordedAt[static_cast<std::size_t>(s)]);
            session.spreadHits.squeeze();
        }
        for (auto it = m_tableOf.cbegin(); it != m_tableOf.cend(); ++it)
            m_result.callsOf.insert(it.key(), m_tables[static_cast<std::size_t>(it.value())]);
    }

    struct TornSave
    {
        qint64 time = 0;
        qint64 session = 0;
        QString player;
        QString sessionName;
        QByteArray fileHash;
    };

    QByteArray m_bytes;
    std::vector<qsizetype> m_starts; // of the lines, and past the end of the last
    qsizetype m_windowStart = 0, m_windowEnd = 0;
    std::vector<char> m_holdsAfterPrevious; // of the window's lines
    std::vector<std::optional<RecordFormat::LineFields>> m_read; // of the window's lines
    bool m_done = false;
    QList<TornSave> m_tornSaves;
    QHash<std::pair<qint64, QString>, qsizetype> m_sessionOf; // by when it began, and player
    qint64 m_lastBegan = 0;
    QByteArrayView m_lastPlayerField; // the escaped name of the last line's session, if known
    qsizetype m_lastSession = -1;
    std::vector<qint64> m_lastNumber; // of each session
    std::vector<qint64> m_recordedAt; // of each session: its last line's time
    std::vector<qsizetype> m_tableOfSession;
    QHash<QString, qsizetype> m_tableOf; // by player
    std::vector<CallTable> m_tables;
    ParsedRecord m_result;
};
} // namespace

ParsedRecord parseRecord(const QByteArray &bytes, const QString &file, const QString &folder)
{
    return Parser(bytes, file, folder).run();
}

} // namespace report
