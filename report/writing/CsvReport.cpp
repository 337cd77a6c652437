// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/CsvReport.h"
#include "report/reading/InParallel.h"
#include "report/writing/TextHygiene.h"

#include <algorithm>

namespace report {
namespace {

QString number(const ChanceStats &s, double value, int decimals)
{
    return s.cards == 0 ? QString() : QString::number(value, 'f', decimals);
}

// A spreadsheet splits a cell at a comma or, in many locales, at a semicolon.
QString quoted(const QString &cell, bool always = false)
{
    static const QString splitters = QStringLiteral(",;\"\n\r");
    if (!always
        && std::none_of(cell.cbegin(), cell.cend(), [](QChar c) { return splitters.contains(c); }))
        return cell;
    QString escaped = cell;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Names and texts come from files anyone can write: a cell whose first character after any
// blanks is =, +, - or @ would run as a formula, so it starts with an apostrophe; control
// characters, which could steer a terminal that shows the file, are replaced.
QString text(const QString &cell)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    const QString shown = printable(cell);
    const auto first =
            std::find_if(shown.cbegin(), shown.cend(), [](QChar c) { return !c.isSpace(); });
    if (first != shown.cend() && formulaStarts.contains(*first))
        return quoted(QLatin1Char('\'') + shown, true);
    return quoted(shown);
}

QStringList statsCells(const ChanceStats &s)
{
    return { QString::number(s.cards),
             QString::number(s.hits),
             number(s, 100.0 * s.hitRate, 2),
             QString::number(s.expected, 'f', 1),
             number(s, s.z, 4),
             probabilityForData(s.logAtLeast),
             probabilityForData(s.logAtMost),
             probabilityForData(s.logAsFar),
             probabilityForData(s.logAnytime),
             evidenceForData(s.logEvidence),
             number(s, 100.0 * s.rate.low, 2),
             number(s, 100.0 * s.rate.high, 2) };
}

// What the record of play adds: spreads and sessions played, known only with a record, and the
// sessions saved.
QStringList playedCells(const ReportData &data, qint64 cards, int sessions, int saved)
{
    return { data.withRecord ? QString::number(cards / 5) : QString(),
             data.withRecord ? QString::number(sessions) : QString(), QString::number(saved) };
}

} // namespace

QByteArray csvReport(const ReportData &data)
{
    // Row by row into the file's bytes: a lab's record has a row for each of its sessions.
    QByteArray csv;
    csv.reserve(220 * (data.sessions.size() + data.players.size() + 2));
    const auto add = [&csv](const QStringList &row) {
        csv += row.join(QLatin1Char(',')).toUtf8();
        csv += "\r\n";
    };
    add({ QStringLiteral("kind"),
          QStringLiteral("order"),
          QStringLiteral("player"),
          QStringLiteral("file"),
          QStringLiteral("date"),
          QStringLiteral("date_iso"),
          QStringLiteral("time"),
          QStringLiteral("date_read_as"),
          QStringLiteral("sessions"),
          QStringLiteral("spreads"),
          QStringLiteral("cards"),
          QStringLiteral("hits"),
          QStringLiteral("hit_rate_percent"),
          QStringLiteral("expected_hits"),
          QStringLiteral("z"),
          QStringLiteral("p_at_least"),
          QStringLiteral("p_at_most"),
          QStringLiteral("p_two_sided"),
          QStringLiteral("p_anytime"),
          QStringLiteral("evidence"),
          QStringLiteral("hit_rate_low_percent"),
          QStringLiteral("hit_rate_high_percent"),
          QStringLiteral("spreads_played"),
          QStringLiteral("sessions_played"),
          QStringLiteral("sessions_saved") });
    // The sessions' rows in blocks, made side by side.
    constexpr qsizetype rowsPerBlock = 1024;
    const qsizetype sessions = data.sessions.size();
    const auto sessionRows = [&](qsizetype block) {
        QByteArray rows;
        for (qsizetype i = block * rowsPerBlock; i < std::min(sessions, (block + 1) * rowsPerBlock);
             ++i) {
            const ReportSession &rs = data.sessions.at(i);
            const SavedSession &s = rs.session;
            rows += (QStringList{ QStringLiteral("session"), QString::number(i + 1), text(s.player),
                                  text(s.file), text(s.date),
                                  rs.time.when.date().toString(Qt::ISODate), text(s.time),
                                  text(rs.time.readAs), QStringLiteral("1"),
                                  QString::number(s.spreads) }
                     + statsCells(rs.stats)
                     + playedCells(data, rs.stats.cards, 1,
                                   !s.recorded.isValid() || !s.savedAs.isEmpty() ? 1 : 0))
                            .join(QLatin1Char(','))
                            .toUtf8();
            rows += "\r\n";
        }
        return rows;
    };
    inOrderedPieces<QByteArray>((sessions + rowsPerBlock - 1) / rowsPerBlock, sessionRows,
                                [&csv](const QByteArray &rows) { csv += rows; });
    const auto totalRow = [&](const QString &kind, const Total &t, const QString &player) {
        return QStringList{ kind,      QString(), player,
                            QString(), QString(), QString(),
                            QString(), QString(), QString::number(t.sessions),
                            QString() }
        + statsCells(t.stats);
    };
    for (const Total &player : data.players)
        add(totalRow(QStringLiteral("player"), player, text(player.label))
            + playedCells(data, player.stats.cards, player.sessions,
                          data.savedOf(player.label).sessions));
    add(totalRow(QStringLiteral("all"), data.overall, QString())
        + playedCells(data, data.overall.stats.cards, data.overall.sessions,
                      data.savedOverall.sessions));
    // Beside every spread played, the saved sessions alone.
    if (data.withRecord) {
        for (const Total &player : data.savedPlayers)
            add(totalRow(QStringLiteral("player_saved"), player, text(player.label))
                + QStringList{ QString(), QString(), QString::number(player.sessions) });
        add(totalRow(QStringLiteral("all_saved"), data.savedOverall, QString())
            + QStringList{ QString(), QString(), QString::number(data.savedOverall.sessions) });
    }
    return csv;
}

} // namespace report
