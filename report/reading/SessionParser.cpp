// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/SessionParser.h"

#include "report/reading/TextEncoding.h"
#include "session/SessionLogFormat.h"

#include <QCryptographicHash>

#include <algorithm>

namespace report {
namespace {

using SessionLogFormat::closingLine;
using SessionLogFormat::parseSpreadLine;
using SessionLogFormat::parseSummaryLine;

// What QByteArray::trimmed() takes away.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

class Parser
{
public:
    Parser(const QByteArray &bytes, const QString &file)
        : m_file(file),
          m_bytes(bytes),
          m_empty(std::all_of(bytes.cbegin(), bytes.cend(), isBlank)),
          m_encoding(encodingOf(bytes))
    {
        // Views into the file's bytes, not copies: a session holds a line for every spread.
        const QByteArrayView all(m_bytes);
        for (qsizetype start = 0; start < all.size();) {
            const qsizetype end = all.indexOf('\n', start);
            if (end < 0) {
                m_lines << all.sliced(start);
                break;
            }
            m_lines << all.sliced(start, end - start);
            start = end + 1;
        }
        m_endsWithNewline = bytes.endsWith('\n');
    }

    ParsedFile run()
    {
        if (m_empty)
            return reject(0, QStringLiteral("the file is empty; not a saved Clairdeck session"));
        while (m_index < m_lines.size()) {
            const bool ok = bytesOf(m_index).isEmpty() ? closingBlock() : spreadLine();
            if (!ok)
                return m_result;
        }
        if (m_spreadsPending)
            return reject(
                    static_cast<int>(m_lines.size()),
                    QStringLiteral(
                            "the file ends without the closing block (empty line, summary line, "
                            "empty line, \"%1\"); it is cut short or was never saved")
                            .arg(closingLine()));
        return m_result;
    }

private:
    QByteArrayView bytesOf(qsizetype index) const
    {
        QByteArrayView raw = m_lines.at(index);
        return raw.endsWith('\r') ? raw.chopped(1) : raw;
    }

    QString text(qsizetype index) const { return decodeText(bytesOf(index), m_encoding); }

    // A line that is not what it should be is quoted, but no more than a glimpse of it: a file
    // that is not a session may hold anything, on one line without end.
    QString excerpt(qsizetype index) const
    {
        constexpr qsizetype shown = 40;
        const QString start = decodeText(
                bytesOf(index).first(std::min<qsizetype>(bytesOf(index).size(), 4 * (shown + 1))),
                m_encoding);
        return start.size() > shown ? start.left(shown) + QChar(0x2026) : start;
    }

    // Two copies of a session are the same when their lines are, whatever their line ends or
    // their encoding.
    void addToIdentity(qsizetype index, bool isText)
    {
        if (isText)
            m_identityText += text(index).toUtf8();
        else
            m_identityText += bytesOf(index);
        m_identityText += '\n';
    }

    bool cutInLastLine(qsizetype index) const
    {
        return index == m_lines.size() - 1 && !m_endsWithNewline;
    }

    ParsedFile reject(int line, const QString &message)
    {
        m_result.sessions.clear();
        m_result.problems = { Problem{ m_file, line, message } };
        m_result.rejected = true;
        m_result.notASession = !m_lookedLikeSession;
        return m_result;
    }

    // Rejects for a line that is not what the format has at this place.
    bool unexpected(qsizetype index, const QString &expected)
    {
        const int lineNo = static_cast<int>(index + 1);
        if (index >= m_lines.size())
            reject(static_cast<int>(m_lines.size()),
                   QStringLiteral("the file ends inside the closing block; it is cut short"));
        else if (cutInLastLine(index))
            reject(lineNo,
                   QStringLiteral("the file ends in the middle of this line; it is cut short"));
        else if (!m_lookedLikeSession && index <= 1)
            reject(lineNo,
                   QStringLiteral("not a saved Clairdeck session (\"%1\" where %2 should be)")
                           .arg(excerpt(index), expected));
        else
            reject(lineNo,
                   QStringLiteral("\"%1\" where %2 should be").arg(excerpt(index), expected));
        return false;
    }

    bool closingBlock()
    {
        const qsizetype start = m_index;
        std::optional<SessionLogFormat::SummaryLine> summary;
        if (start + 1 < m_lines.size())
            summary = parseSummaryLine(text(start + 1));
        if (!summary)
            return unexpected(start + 1,
                              QStringLiteral("the summary line \"<name> has scored <n> % overall. "
                                             "Time: <time>. Date <date>.\""));
        m_lookedLikeSession = true;
        if (start + 2 >= m_lines.size() || !bytesOf(start + 2).isEmpty())
            return unexpected(start + 2, QStringLiteral("an empty line"));
        if (start + 3 >= m_lines.size() || text(start + 3) != closingLine())
            return unexpected(start + 3, QStringLiteral("\"%1\"").arg(closingLine()));

        // A block with no spread since the previous one is a repeated save of the same
        // session (the game keeps its log until the next session starts): ignored.
        if (m_spreadsPending || m_blocks == 0) {
            if (!m_spreadsPending)
                m_result.sessions.append(SavedSession{});
            SavedSession &session = m_result.sessions.last();
            session.file = m_file;
            session.summaryLine = static_cast<int>(start + 2);
            session.player = summary->player;
            session.time = summary->time;
            session.date = summary->date;
            addToIdentity(start + 1, true);
            session.spreadHits.squeeze();
            session.identity =
                    QCryptographicHash::hash(m_identityText, QCryptographicHash::Blake2b_160);
        }
        ++m_blocks;
        m_spreadsPending = false;
        m_index = start + 4;
        return true;
    }

    bool spreadLine()
    {
        const int lineNo = static_cast<int>(m_index + 1);
        auto spread = parseSpreadLine(bytesOf(m_index));
        if (!spread)
            spread = parseSpreadLine(text(m_index));
        if (!spread)
            return unexpected(m_index, QStringLiteral("a spread line such as \"3 Score: 40 %\""));
        m_lookedLikeSession = true;
        if (spread->percent < 0 || spread->percent > 100 || spread->percent % 20 != 0) {
            reject(lineNo,
                   QStringLiteral("spread score %1 % is not one of 0, 20, 40, 60, 80 or 100 %")
                           .arg(spread->percent));
            return false;
        }
        if (!m_spreadsPending)
            openSession(spread->number);
        SavedSession &session = m_result.sessions.last();
        if (spread->number <= m_lastNumber) {
            m_result.problems.append(Problem{
                    m_file, lineNo,
                    QStringLiteral("spread %1 was revealed again after its cards had been shown; "
                                   "this line is not counted")
                            .arg(spread->number) });
        } else {
            session.addSpreadHits(static_cast<int>(spread->percent / 20));
            m_lastNumber = spread->number;
        }
        addToIdentity(m_index, false);
        m_spreadsPending = true;
        ++m_index;
        return true;
    }

    // After a save the game starts again at spread 1; a higher number after a closing
    // block means the save failed and the same session went on.
    void openSession(qint64 number)
    {
        const bool goesOn = m_blocks > 0 && number != 1 && m_result.sessions.last().spreads > 0;
        if (!goesOn) {
            m_result.sessions.append(SavedSession{});
            m_lastNumber = 0;
            m_identityText.clear();
        }
    }

    QString m_file;
    QByteArray m_bytes;
    bool m_empty = false; // nothing but blanks and line ends
    TextEncoding m_encoding;
    QByteArray m_identityText; // the lines of the session being read
    QList<QByteArrayView> m_lines;
    bool m_endsWithNewline = false;
    qsizetype m_index = 0;
    int m_blocks = 0;
    bool m_spreadsPending = false;
    bool m_lookedLikeSession = false;
    qint64 m_lastNumber = 0;
    ParsedFile m_result;
};

} // namespace

void SavedSession::addSpreadHits(int spreadHits_)
{
    if (spreads % 2 == 0)
        spreadHits += static_cast<char>(spreadHits_);
    else
        spreadHits.back() = static_cast<char>(spreadHits.back() | (spreadHits_ << 4));
    ++spreads;
    hits += spreadHits_;
}

ParsedFile parseSessionFile(const QByteArray &bytes, const QString &file)
{
    return Parser(bytes, file).run();
}

} // namespace report
