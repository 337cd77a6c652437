// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// The lines of the session log and of a saved session, written by the game and read back by
// the chance report. Each is one line without its line end (the files end lines with CR LF and
// hold them in the local 8-bit code page). A session is its spread lines, then an empty line,
// the summary line, an empty line and the closing line.
namespace SessionLogFormat {

// "3 Score: 40 %"
QString spreadLine(std::int32_t spreadNumber, std::int32_t spreadPercent);
// "<player> has scored <overall percent> % overall. Time: <time>. Date <date>.", with the time
// and date as the regional settings write them.
QString summaryLine(const QString &player, std::int32_t overallPercent, const QString &time,
                    const QString &date);
// "Printet by Clairdeck 1.0." (sic: saved sessions have always said so).
QString closingLine();

struct SpreadLine
{
    qint64 number;
    qint64 percent;
};
// Any number of up to ten digits; the percent may be negative, so that the reader can name
// a score that is out of range instead of not recognising the line.
std::optional<SpreadLine> parseSpreadLine(const QString &line);
// The same, on the line's bytes: a spread line is ASCII in every encoding the game writes. A
// line with other bytes is none (but the QString form may still read it: it takes any digits).
std::optional<SpreadLine> parseSpreadLine(QByteArrayView line);

struct SummaryLine
{
    QString player;
    qint64 overallPercent;
    QString time;
    QString date;
};
// Read from the right: a name may itself hold " has scored ".
std::optional<SummaryLine> parseSummaryLine(const QString &line);

} // namespace SessionLogFormat
