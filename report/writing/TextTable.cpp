// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/TextTable.h"

#include "report/figures/PlayedAndSaved.h"
#include "report/reading/InParallel.h"
#include "report/system/Terminal.h"
#include "report/writing/TextHygiene.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace report {
namespace {

// Sets the report out as plain text on one stream: the sessions, the totals, notes on the
// evidence, the record of play and the dates, and last the verdict. Each table is given to
// writeColumns as a function from row number to cells, and that function is called twice for a
// row, once to measure and once to write. Cells are cut and padded by terminalColumns, so both
// steps must count a character alike. Running text goes through writeWrapped instead, which counts
// QString units, not terminal columns.
int columnsOf(char32_t c)
{
    // The system's own width is taken first; the Unicode category and the East Asian width only
    // decide when it gives none.
    if (const std::optional<int> columns = sys::terminalColumns(c))
        return *columns;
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

// Adds up whole code points rather than QString's 16-bit units, so a character stored as a
// surrogate pair is counted once.
qsizetype terminalColumns(const QString &text)
{
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

// "abcdef" cut to 4 columns keeps "abc", as the d would bring the count to 4, and becomes "abc…".
// A wide character is never halved, so three characters of two columns each, cut to 4, leave one
// of them and the ellipsis, 3 columns in all.
QString cutToColumns(const QString &text, qsizetype columns)
{
    if (terminalColumns(text) <= columns)
        return text;
    QString cut;
    qsizetype used = 0;
    for (const char32_t c : text.toUcs4()) {
        used += columnsOf(c);
        // The last column is kept for the ellipsis, which is counted as one.
        if (used > columns - 1)
            break;
        cut += QString::fromUcs4(&c, 1);
    }
    return cut + QChar(0x2026);
}

namespace {

// Names and dates come from files anyone can write; one long one would pad every row.
constexpr qsizetype nameColumns = 24;
// The time cell of a session is cut to this width as well as the date cell.
constexpr qsizetype dateColumns = 16;

// Cells padded to their column's width in terminal columns; 'r' in `align` right-aligns. The
// rows are made twice, to measure and to write, rather than held: a lab has thousands. They are
// made in blocks side by side, and written in order.
constexpr qsizetype rowsPerBlock = 1024;

// `align` needs a letter for each cell of the longest row, since both passes index by cell number.
// `rowAt` must give the same cells on both calls and bear being called for several blocks at once.
// A heading is simply row 0 and is measured like the others.
void writeColumns(QTextStream &out, qsizetype rowCount,
                  const std::function<QStringList(qsizetype)> &rowAt, const QString &align)
{
    // Rounded up, so that a part block counts: 1025 rows give 2048 / 1024 = 2 blocks, the second
    // with one row; no rows give no block.
    const qsizetype blocks = (rowCount + rowsPerBlock - 1) / rowsPerBlock;
    // First row and the row after the last. The last block stops at the row count: of 2500 rows,
    // block 2 takes 2048 up to but not including 2500.
    const auto rowsOf = [rowCount](qsizetype block) {
        return std::pair(block * rowsPerBlock, std::min(rowCount, (block + 1) * rowsPerBlock));
    };
    // Plain vectors, not QLists, which would share one buffer until each block writes its own.
    std::vector<std::vector<qsizetype>> widthsOf(
            static_cast<std::size_t>(blocks),
            std::vector<qsizetype>(static_cast<std::size_t>(align.size()), 0));
    // Each block writes to its own vector alone, so the widths need no lock.
    inParallel(blocks, [&](qsizetype block) {
        std::vector<qsizetype> &widths = widthsOf[static_cast<std::size_t>(block)];
        const auto [first, end] = rowsOf(block);
        for (qsizetype r = first; r < end; ++r) {
            const QStringList row = rowAt(r);
            for (qsizetype c = 0; c < row.size(); ++c) {
                const auto column = static_cast<std::size_t>(c);
                widths[column] = std::max(widths[column], terminalColumns(row[c]));
            }
        }
    });
    // The widest cell may lie in any block, so the widths are brought together before a line is
    // made; otherwise blocks would be padded differently.
    QList<qsizetype> widths(align.size(), 0);
    for (const std::vector<qsizetype> &blockWidths : widthsOf)
        for (qsizetype c = 0; c < widths.size(); ++c)
            widths[c] = std::max(widths[c], blockWidths[static_cast<std::size_t>(c)]);

    // Makes the finished text of one block. It only reads the common widths, which no longer
    // change by now.
    const auto lines = [&](qsizetype block) {
        QString text;
        const auto [first, end] = rowsOf(block);
        for (qsizetype r = first; r < end; ++r) {
            const QStringList row = rowAt(r);
            QString line;
            for (qsizetype c = 0; c < row.size(); ++c) {
                // Not negative as long as the row is the one that was measured, because its width
                // went into the maximum.
                const QString fill(widths[c] - terminalColumns(row[c]), QLatin1Char(' '));
                line += QStringLiteral("  ");
                line += align[c] == QLatin1Char('r') ? fill + row[c] : row[c] + fill;
            }
            // A left-aligned last column would otherwise leave its padding, and an empty last cell
            // its gap too, at the end of the line.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            text += line;
            text += QLatin1Char('\n');
        }
        return text;
    };
    // The stream is written to only in this last function, which gets whole blocks in row order.
    inOrderedPieces<QString>(blocks, lines, [&out](const QString &text) { out << text; });
}

QString percentWithRange(const ChanceStats &s)
{
    // Without cards there is no rate, so a dash stands in its place.
    return s.cards == 0 ? QStringLiteral("-") : rateWithRange(s);
}

QString zText(const ChanceStats &s)
{
    // The sign is written for positive values too: 1.5 becomes "+1.50".
    return s.cards == 0 ? QStringLiteral("-") : QString::asprintf("%+.2f", s.z);
}

// `chances` is the number of players a player's p_anytime is read against; 0 for the row of
// all players, which is a record of its own.
QStringList totalRow(const Total &t, int chances)
{
    // The cells follow the order of the totals heading in writeTextReport; a cell added here needs
    // its heading and its alignment letter there.
    QStringList row{ cutToColumns(displayName(t.label), nameColumns),
                     QString::number(t.sessions),
                     QString::number(t.stats.cards),
                     QString::number(t.stats.hits),
                     percentWithRange(t.stats),
                     QString::number(t.stats.expected, 'f', 1),
                     zText(t.stats),
                     formatProbability(t.stats.logAtLeast),
                     formatProbability(t.stats.logAtMost),
                     formatEvidence(t.stats.logEvidence),
                     formatProbability(t.stats.logAnytime) };
    // With one chance the row has no such cell, just as the heading has no such column. With
    // several players each row gets one, and the row of all players, called with 0, gets a dash so
    // that the columns still match.
    if (chances != 1)
        row << (chances == 0 ? QStringLiteral("-")
                             : formatProbability(logAnytimeAmong(t.stats, chances)));
    return row;
}

// Groups the sessions by the sentence that describes their dates, then writes one line for each
// group with its number of sessions.
void writeDateNote(QTextStream &out, const ReportData &data)
{
    // The map sorts by key, so the digit in front of each sentence fixes the order of the lines;
    // it is cut off before writing. Sessions read by different formats have different keys and get
    // lines of their own.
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
        case DateSource::Record:
            key = QStringLiteral("3Times from the record of play, in this computer's time zone");
            break;
        }
        ++countBy[key];
        if (t.source != DateSource::RegionalFormat && t.source != DateSource::Record)
            filesBy[key] << rs.session.file;
    }
    for (auto it = countBy.cbegin(); it != countBy.cend(); ++it) {
        const qsizetype n = it.value();
        out << it.key().mid(1) << ": " << n << (n == 1 ? " session" : " sessions");
        // These digits belong to the two sources whose files were collected above; a new source
        // that should name its files has to be added in both places.
        if (it.key().startsWith(QLatin1Char('1')) || it.key().startsWith(QLatin1Char('2'))) {
            QStringList files = filesBy.value(it.key());
            // A file with several sessions is named once, while the count before it still counts
            // each session.
            files.removeDuplicates();
            constexpr qsizetype shown = 5;
            // Seven files give 2, so five are named, followed by "and 2 more"; with five or fewer
            // this is zero or less and nothing is added.
            const qsizetype more = files.size() - shown;
            QString list = files.mid(0, shown).join(QStringLiteral(", "));
            if (more > 0)
                list += QStringLiteral(" and %1 more").arg(more);
            out << " (" << printable(list) << ')';
        }
        out << ".\n";
    }
}

// Fills each line with as many words as fit. A word longer than the width stands uncut on a line
// of its own, and a text without words writes nothing.
void writeWrapped(QTextStream &out, const QString &text, int width)
{
    QString line;
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Goes from the end, so that removing a word does not move those still to be looked at. It
    // stops before the first word, which has none in front to join.
    for (qsizetype i = words.size() - 1; i > 0; --i) {
        if (words[i].startsWith(QLatin1Char('%'))) { // keep "20 %" on one line
            words[i - 1] += QLatin1Char(' ') + words[i];
            words.removeAt(i);
        }
    }
    for (const QString &word : std::as_const(words)) {
        // The 1 is the space before the word: at width 78, a line of 74 still takes a word of 3
        // but not one of 4.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out << line << '\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out << line << '\n';
}

// The figures the verdict rests on, said once under the table that shows them.
QString evidenceNote(int chances)
{
    QString note = QStringLiteral(
            "P(X>=hits) and P(X<=hits) hold for a number of cards fixed before the first one. "
            "\"p anytime\" holds however the player stopped: the chance that luck alone ever "
            "gave evidence this strong at some point of the record, in the order it was played. "
            "\"Evidence\" is the evidence against chance at the end of the record: how many times "
            "as likely its hits are if the hit rate lies somewhere near 20 % as if it is exactly "
            "20 % (under 1/3 speaks for chance, to 3 is hardly any, to 20 some, to 150 strong, "
            "more "
            "very strong).");
    // The number replaces each %1 in this added part only; the first part, with its own percent
    // signs, is not searched for places to fill.
    if (chances > 1)
        note += QStringLiteral(" %1 players are %1 chances: \"Any of %1\" is the chance that "
                               "luck alone lets any one of %1 players at chance reach that "
                               "player's evidence, at most %1 times \"p anytime\"; the row "
                               "of all players is one record of its own.")
                        .arg(chances);
    return note;
}

// Every spread played against the saved sessions alone, and what each record of play held; or,
// without a record, what the report could not count.
void writeRecordNote(QTextStream &out, const ReportData &data, int chances)
{
    if (!data.withRecord) {
        writeWrapped(out, onlySavedCounted(), 78);
        out << '\n';
        return;
    }
    out << "Every spread played, and the saved sessions alone\n\n";
    // The saved total is looked up by the player's label as it was read; only the name shown goes
    // through displayName.
    for (const Total &player : data.players)
        writeWrapped(out,
                     displayName(player.label) + QStringLiteral(": ")
                             + playedAndSaved(player, data.savedOf(player.label), chances),
                     78);
    if (data.players.size() > 1)
        writeWrapped(out,
                     QStringLiteral("All players together: ")
                             + playedAndSaved(data.overall, data.savedOverall),
                     78);
    for (const RecordRead &record : data.records)
        writeWrapped(out,
                     QStringLiteral("Record of play %1: %2")
                             .arg(printable(record.file), recordSentence(record)),
                     78);
    out << '\n';
}

} // namespace

void writeTextReport(QTextStream &out, const ReportData &data)
{
    out << "Sessions in date order\n\n";
    const QStringList heading{ QStringLiteral("#"),       QStringLiteral("Player"),
                               QStringLiteral("Date"),    QStringLiteral("Time"),
                               QStringLiteral("Spreads"), QStringLiteral("Cards"),
                               QStringLiteral("Hits"),    QStringLiteral("Hit rate (95 % range)"),
                               QStringLiteral("File") };
    const auto sessionRow = [&](qsizetype r) {
        // The heading takes row 0, so session r is at index r - 1 and the numbers shown start at
        // 1.
        if (r == 0)
            return heading;
        const ReportSession &rs = data.sessions[r - 1];
        const SavedSession &s = rs.session;
        // The source is not cut. It stands last, where its length moves no other column and the
        // padding of shorter ones is trimmed.
        return QStringList{ QString::number(r),
                            cutToColumns(displayName(s.player), nameColumns),
                            cutToColumns(printable(s.date), dateColumns),
                            cutToColumns(printable(s.time), dateColumns),
                            QString::number(s.spreads),
                            QString::number(rs.stats.cards),
                            QString::number(rs.stats.hits),
                            percentWithRange(rs.stats),
                            shownSource(s) };
    };
    // One row more than there are sessions, for the heading, and one letter for each of the nine
    // columns.
    writeColumns(out, data.sessions.size() + 1, sessionRow, QStringLiteral("rlllrrrrl"));

    out << "\nTotals against chance (each card 1 in 5)\n\n";
    const int chances = static_cast<int>(data.players.size());
    QStringList totalsHeading{ QStringLiteral("Player"),
                               QStringLiteral("Sessions"),
                               QStringLiteral("Cards"),
                               QStringLiteral("Hits"),
                               QStringLiteral("Hit rate (95 % range)"),
                               QStringLiteral("Expected"),
                               QStringLiteral("z"),
                               QStringLiteral("P(X>=hits)"),
                               QStringLiteral("P(X<=hits)"),
                               QStringLiteral("Evidence"),
                               QStringLiteral("p anytime") };
    if (chances > 1)
        totalsHeading << QStringLiteral("Any of %1").arg(chances);
    // These rows are held, unlike the sessions: there is one for each player, besides the heading
    // and the row of all players.
    QList<QStringList> totals{ totalsHeading };
    for (const Total &player : data.players)
        totals << totalRow(player, chances);
    // 0 asks for the dash under "Any of", 1 for no cell at all, in step with whether the heading
    // has that column.
    totals << totalRow(data.overall, chances > 1 ? 0 : 1);
    // Twelve letters cover the longest heading; with no "Any of" column the text is cut to eleven.
    writeColumns(
            out, totals.size(), [&](qsizetype r) { return totals[r]; },
            QStringLiteral("lrrrrrrrrrrr").left(totalsHeading.size()));
    out << '\n';
    writeWrapped(out, evidenceNote(chances), 78);
    out << '\n';
    writeRecordNote(out, data, chances);
    writeDateNote(out, data);
    out << '\n';
    // Judged on all players together, not on each player's own total.
    writeWrapped(out,
                 QStringLiteral("Verdict: ") + verdict(data.overall.stats, data.overall.sessions),
                 78);
}

} // namespace report
