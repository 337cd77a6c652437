// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/RegionalFormats.h"

#include <QDateTime>
#include <QString>

// The user's long time and short date formats, taken from the process's regional settings
// (LC_TIME on POSIX, the user's regional settings on Windows) when the object is made: the
// program makes it once, as it starts.
class Regional
{
public:
    Regional();

    QString longTime(const QDateTime &localTime) const;
    QString shortDate(const QDateTime &localTime) const;

private:
    sys::RegionalFormats m_formats;
};
