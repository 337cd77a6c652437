// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/PictureRegionalFormats.h"

namespace sys {

// Answers each query from one shared, read-only Settings, whose pictures formatPicture turns into
// text with the calendar names stored beside them. The pointer is dereferenced unchecked, so
// whoever constructs the object must pass non-null settings.
RegionalFormats::RegionalFormats(std::shared_ptr<const Settings> settings)
    : m_settings(std::move(settings))
{
}

std::string RegionalFormats::longTime(const LocalDateTime &at) const
{
    return formatPicture(m_settings->time, at, m_settings->names);
}

std::string RegionalFormats::shortDate(const LocalDateTime &at) const
{
    return formatPicture(m_settings->date, at, m_settings->names);
}

const std::string &RegionalFormats::timeFormat() const
{
    return m_settings->time;
}

const std::string &RegionalFormats::dateFormat() const
{
    return m_settings->date;
}

std::string RegionalFormats::strftimeTimeFormat() const
{
    // Translated anew on each call, hence returned by value, while timeFormat() hands out a
    // reference into the settings.
    return strftimeFromPicture(m_settings->time);
}

std::string RegionalFormats::strftimeDateFormat() const
{
    return strftimeFromPicture(m_settings->date);
}

const std::string &RegionalFormats::amMarker() const
{
    return m_settings->names.am;
}

const std::string &RegionalFormats::pmMarker() const
{
    return m_settings->names.pm;
}

const std::string &RegionalFormats::textEncoding() const
{
    // Static because a reference is returned and Settings has no encoding field.
    static const std::string utf8 = "UTF-8";
    return utf8;
}

} // namespace sys
