// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FuzzCheck.h"
#include "report/reading/SessionTime.h"

#include <QDateTime>

// What every reading of a session's date and time must give, whatever the line held: the
// file's time when the line cannot be read, else a real date, and the form it was read in.
inline void requireSoundSessionTime(const report::SessionTime &read, const QDateTime &fileTime)
{
    if (read.source == report::DateSource::FileTime)
        require(read.when == fileTime, "an unreadable date is not the file's time");
    else
        require(read.when.date().isValid(), "a date read from the line is not a date");
    require(!read.readAs.isEmpty(), "a date read in no named form");
}
