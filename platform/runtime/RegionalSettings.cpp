// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/RegionalSettings.h"

#include "platform/runtime/SystemText.h"

namespace {

// Qt counts weekdays from Monday as 1 and days of the year from 1: Sunday 1 February 2026 gives 7
// and 32.
sys::LocalDateTime partsOf(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return { date.year(),   date.month(),  date.day(),       time.hour(),
             time.minute(), time.second(), date.dayOfWeek(), date.dayOfYear() };
}

} // namespace

RegionalSettings::RegionalSettings() : RegionalSettings(&sys::RegionalFormats::ofUser) { }

// The formats come from m_source, not the moved-from parameter, so m_source must stay declared
// before m_formats. An empty source throws std::bad_function_call.
RegionalSettings::RegionalSettings(Source source)
    : m_source(std::move(source)), m_formats(m_source())
{
}

// If the source throws, the assignment is not reached and the earlier formats stay.
void RegionalSettings::reload()
{
    m_formats = m_source();
}

QString RegionalSettings::longTime(const QDateTime &localTime) const
{
    return fromSystemText(m_formats.longTime(partsOf(localTime)));
}

QString RegionalSettings::shortDate(const QDateTime &localTime) const
{
    return fromSystemText(m_formats.shortDate(partsOf(localTime)));
}
