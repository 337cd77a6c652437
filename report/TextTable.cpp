// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/TextTable.h"

#include "report/system/Terminal.h"

#include <QMap>

#include <algorithm>
#include <functional>

namespace report {
namespace {

// The terminal's own answer for a character comes first; the Unicode category and the East Asian
// width are used only when it gives none.
int columnsOf(char32_t c)
{
    if (const std::optional<int> columns = sys::terminalColumns(c))
        return *columns;
    // Marks that sit on the character before them and invisible format characters, such as the
    // zero width joiner, move the cursor nowhere, so they must not count.
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return sys::isEastAsianWide(c) ? 2 : 1;
    }
}

} // namespace

// Works on whole code points: as UTF-16 units, a character outside the basic plane would be
// counted twice, once for each surrogate.
qsizetype terminalColumns(const QString &text)
{
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

// A cut text keeps one column free for the ellipsis. With 24 columns, 13 wide characters (26
// columns) are cut to 11 (22 columns) plus the ellipsis, 23 in all, because a twelfth would reach
// 24 and leave it no room.
QString cutToColumns(const QString &text, qsizetype columns)
{
    if (terminalColumns(text) <= columns)
        return text;
    QString cut;
    qsizetype used = 0;
    for (const char32_t c : text.toUcs4()) {
        used += columnsOf(c);
        // The width of the current character is already in the sum, so it is tested before it is
        // appended. A combining mark after the last character that fits adds 0 and stays with it.
        if (used > columns - 1)
            break;
        cut += QString::fromUcs4(&c, 1);
    }
    return cut + QChar(0x2026);
}

namespace {

// Names and dates come from files anyone can write; one long one would pad every row.
constexpr qsizetype nameColumns = 24;
// Limits the date and the time cell alike, each on its own.
constexpr qsizetype dateColumns = 16;

// Cells padded to their column's width in terminal columns; 'r' in `align` right-aligns. The
// rows are made twice, to measure and to write, rather than held: a lab has thousands.
void writeColumns(QTextStream &out, qsizetype rowCount,
                  const std::function<QStringList(qsizetype)> &rowAt, const QString &align)
{
    // One width for each letter of `align`, so a row may not have more cells than `align` has
    // letters. The row function must also give the same cells on both passes, or the measured
    // widths no longer fit.
    QList<qsizetype> widths(align.size(), 0);
    for (qsizetype r = 0; r < rowCount; ++r) {
        const QStringList row = rowAt(r);
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], terminalColumns(row[c]));
    }
    for (qsizetype r = 0; r < rowCount; ++r) {
        const QStringList row = rowAt(r);
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            // The padding is counted in terminal columns, not characters: four wide characters in
            // a column of 10 get two spaces, not six.
            const QString fill(widths[c] - terminalColumns(row[c]), QLatin1Char(' '));
            line += QStringLiteral("  ");
            line += align[c] == QLatin1Char('r') ? fill + row[c] : row[c] + fill;
        }
        // Padding after a left-aligned last cell, or after empty cells at the end, would only
        // leave blanks at the end of the line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out << line << '\n';
    }
}

// Without cards there is no rate to show, hence the dash. The rate is a fraction: 0.25 becomes
// "25.0 %".
QString percent(const ChanceStats &s)
{
    return s.cards == 0 ? QStringLiteral("-")
                        : QStringLiteral("%1 %").arg(100.0 * s.hitRate, 0, 'f', 1);
}

// The sign is written for positive values too, as in "+1.50", so above and below chance are told
// apart at a glance.
QString zText(const ChanceStats &s)
{
    return s.cards == 0 ? QStringLiteral("-") : QString::asprintf("%+.2f", s.z);
}

// The cells must stay in the order of the totals heading and of the alignment letters in
// writeTextReport.
QStringList totalRow(const Total &t)
{
    return { cutToColumns(displayName(t.label), nameColumns),
             QString::number(t.sessions),
             QString::number(t.stats.cards),
             QString::number(t.stats.hits),
             percent(t.stats),
             QString::number(t.stats.expected, 'f', 1),
             zText(t.stats),
             formatProbability(t.stats.logAtLeast),
             formatProbability(t.stats.logAtMost) };
}

// Sessions are grouped by the finished sentence, so each date format that was used gets a line and
// a count of its own.
void writeDateNote(QTextStream &out, const ReportData &data)
{
    // The digit that starts each key only sorts the lines, since a QMap is walked in key order:
    // regional dates first, file times last. It is dropped when the line is written.
    QMap<QString, qsizetype> countBy;
    QMap<QString, QStringList> filesBy; // only where the note names them
    for (const ReportSession &rs : data.sessions) {
        const SessionTime &t = rs.time;
        QString key;
        switch (t.source) {
        case DateSource::RegionalFormat:
            key = QStringLiteral("0Dates read as %1 (this computer's date format)").arg(t.readAs);
            break;
        case DateSource::OtherFormat:
            key = QStringLiteral("1Dates read as %1 (not this computer's date format)")
                          .arg(t.readAs);
            break;
        case DateSource::FileTime:
            key = QStringLiteral("2Dates not readable, the file's time used instead");
            break;
        }
        ++countBy[key];
        if (t.source != DateSource::RegionalFormat)
            filesBy[key] << rs.session.file;
    }
    for (auto it = countBy.cbegin(); it != countBy.cend(); ++it) {
        const qsizetype n = it.value();
        out << it.key().mid(1) << ": " << n << (n == 1 ? " session" : " sessions");
        if (!it.key().startsWith(QLatin1Char('0'))) {
            QStringList files = filesBy.value(it.key());
            // Several sessions can come from one file. The count is of sessions, while the list
            // names each file once, so the two numbers may differ.
            files.removeDuplicates();
            constexpr qsizetype shown = 5;
            // Seven files give five names "and 2 more"; with five or fewer this is zero or
            // negative and nothing is added.
            const qsizetype more = files.size() - shown;
            QString list = files.mid(0, shown).join(QStringLiteral(", "));
            if (more > 0)
                list += QStringLiteral(" and %1 more").arg(more);
            out << " (" << printable(list) << ')';
        }
        out << ".\n";
    }
}

// Fills each line with as many words as fit. Width here is in UTF-16 units, unlike in the tables,
// and a word longer than a line is written whole on its own line.
void writeWrapped(QTextStream &out, const QString &text, int width)
{
    QString line;
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Goes from the end so that removing a word shifts only words already handled, and stops
    // before the first, which has none to join.
    for (qsizetype i = words.size() - 1; i > 0; --i) {
        if (words[i].startsWith(QLatin1Char('%'))) { // keep "20 %" on one line
            words[i - 1] += QLatin1Char(' ') + words[i];
            words.removeAt(i);
        }
    }
    for (const QString &word : std::as_const(words)) {
        // The 1 is the space between: at width 78, a line of 70 still takes a word of 7 but not
        // one of 8.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out << line << '\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out << line << '\n';
}

} // namespace

void writeTextReport(QTextStream &out, const ReportData &data)
{
    out << "Sessions in date order\n\n";
    const QStringList heading{ QStringLiteral("#"),       QStringLiteral("Player"),
                               QStringLiteral("Date"),    QStringLiteral("Time"),
                               QStringLiteral("Spreads"), QStringLiteral("Cards"),
                               QStringLiteral("Hits"),    QStringLiteral("Hit rate"),
                               QStringLiteral("File") };
    // Row 0 is the heading, so session r is at index r - 1 and the numbers shown start at 1. The
    // order is that of `data.sessions`; nothing is sorted here.
    const auto sessionRow = [&](qsizetype r) {
        if (r == 0)
            return heading;
        const ReportSession &rs = data.sessions[r - 1];
        const Session &s = rs.session;
        return QStringList{ QString::number(r),
                            cutToColumns(displayName(s.player), nameColumns),
                            cutToColumns(printable(s.date), dateColumns),
                            cutToColumns(printable(s.time), dateColumns),
                            QString::number(s.spreads),
                            QString::number(rs.stats.cards),
                            QString::number(rs.stats.hits),
                            percent(rs.stats),
                            printable(s.file) };
    };
    // One letter for each heading. The file name can stay uncut because it is the last column: a
    // long one lengthens its own line only.
    writeColumns(out, data.sessions.size() + 1, sessionRow, QStringLiteral("rlllrrrrl"));

    out << "\nTotals against chance (each card 1 in 5)\n\n";
    QList<QStringList> totals{
        { QStringLiteral("Player"), QStringLiteral("Sessions"), QStringLiteral("Cards"),
          QStringLiteral("Hits"), QStringLiteral("Hit rate"), QStringLiteral("Expected"),
          QStringLiteral("z"), QStringLiteral("P(X>=hits)"), QStringLiteral("P(X<=hits)") }
    };
    for (const Total &player : data.players)
        totals << totalRow(player);
    // The overall row goes through the same function as the players and closes the table.
    totals << totalRow(data.overall);
    writeColumns(
            out, totals.size(), [&](qsizetype r) { return totals[r]; },
            QStringLiteral("lrrrrrrrr"));

    out << '\n';
    writeDateNote(out, data);
    out << '\n';
    writeWrapped(out,
                 QStringLiteral("Verdict: ") + verdict(data.overall.stats, data.overall.sessions),
                 78);
}

} // namespace report
