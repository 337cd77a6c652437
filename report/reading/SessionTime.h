// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

namespace report {

// How this computer writes times and dates, in strftime notation ("%d.%m.%Y", "%r").
struct StrftimeFormats
{
    QString date;
    QString time;
    QString am;
    QString pm;
};

StrftimeFormats systemStrftimeFormats();

enum class DateSource {
    RegionalFormat, // this computer's own short date format
    OtherFormat, // a common format the computer does not use itself
    FileTime, // the date was unreadable: the file's modification time
    Record, // the record of play's own time, in UTC to the millisecond
};

struct SessionTime
{
    QDateTime when;
    DateSource source = DateSource::FileTime;
    QString readAs; // "day.month.year", "file time", ...
};

// Reads a summary line's time and date as written. The regional format is tried first
// because the program wrote it; common formats follow; the file time is the last resort.
SessionTime readSessionTime(const QString &date, const QString &time,
                            const StrftimeFormats &formats, const QDateTime &fileTime);

} // namespace report
