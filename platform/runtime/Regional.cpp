// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Regional.h"

#include "platform/runtime/SystemText.h"
#include "platform/system/RegionalFormats.h"

#include <optional>

namespace {

// Empty until the first load. Being local to the function, it is built on first use, whatever the
// order of static initialisation.
std::optional<sys::RegionalFormats> &formats()
{
    static std::optional<sys::RegionalFormats> current;
    return current;
}

// Only the first request reads the settings here; reload() fills the optional, so the dereference
// below finds a value.
const sys::RegionalFormats &loadedFormats()
{
    if (!formats())
        Regional::reload();
    return *formats();
}

// The values go in by position. A null QDateTime gives 0 for the date parts and -1 for the time
// parts.
sys::LocalDateTime partsOf(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return { date.year(),   date.month(),  date.day(),       time.hour(),
             time.minute(), time.second(), date.dayOfWeek(), date.dayOfYear() };
}

} // namespace

void Regional::reload()
{
    formats() = sys::RegionalFormats::ofUser();
}

QString Regional::longTime(const QDateTime &localTime)
{
    return fromSystemText(loadedFormats().longTime(partsOf(localTime)));
}

QString Regional::shortDate(const QDateTime &localTime)
{
    return fromSystemText(loadedFormats().shortDate(partsOf(localTime)));
}
