// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// The user's long time and short date formats, taken from the process's regional settings
// (LC_TIME on POSIX, the user's regional settings on Windows) when the program starts.
namespace Regional {

void reload();
QString longTime(const QDateTime &localTime);
QString shortDate(const QDateTime &localTime);

} // namespace Regional
