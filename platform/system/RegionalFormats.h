// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace sys {

// QLocale formats with Qt's own locale data, not byte for byte as the C library's LC_TIME or
// Windows' regional settings do, which the saved sessions carry.

// A local date and time, already split into its parts.
struct LocalDateTime
{
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4; // 1 Monday to 7 Sunday
    int dayOfYear = 1;
};

// The C library's broken-down form of a local date and time, for strftime; whether daylight
// saving applies is left to the library.
inline std::tm toTm(const LocalDateTime &at)
{
    std::tm parts{};
    parts.tm_year = at.year - 1900;
    parts.tm_mon = at.month - 1;
    parts.tm_mday = at.day;
    parts.tm_wday = at.dayOfWeek % 7;
    parts.tm_yday = at.dayOfYear - 1;
    parts.tm_hour = at.hour;
    parts.tm_min = at.minute;
    parts.tm_sec = at.second;
    parts.tm_isdst = -1;
    return parts;
}

// The long time and short date formats of a set of regional settings, with the texts they
// need (the morning and afternoon markers, day and month names). Texts are in textEncoding():
// UTF-8 on Windows, the locale's own character set on POSIX.
class RegionalFormats
{
public:
    // The user's settings: on POSIX the process's LC_TIME locale as it stands now, on Windows
    // the user's regional settings.
    static RegionalFormats ofUser();
    // A named locale ("da_DK.UTF-8" on POSIX, "da-DK" on Windows); none when the system
    // does not know it.
    static std::optional<RegionalFormats> ofLocale(const std::string &name);
    // Formats given in the system's own notation (below), with the markers and names of the
    // locale that belongs to no country (C on POSIX, the invariant locale on Windows).
    static RegionalFormats withFormats(const std::string &timeFormat,
                                       const std::string &dateFormat);

    std::string longTime(const LocalDateTime &at) const;
    std::string shortDate(const LocalDateTime &at) const;
    // The formats in the system's own notation (strftime on POSIX, picture strings on Windows).
    const std::string &timeFormat() const;
    const std::string &dateFormat() const;
    // The same formats in strftime's notation on every system, for reading back what they
    // wrote.
    std::string strftimeTimeFormat() const;
    std::string strftimeDateFormat() const;
    // The markers of the morning and the afternoon; empty where the 24-hour clock is used.
    const std::string &amMarker() const;
    const std::string &pmMarker() const;
    // The name of the character set of the texts above and of what longTime and shortDate
    // write ("UTF-8", "ISO-8859-1").
    const std::string &textEncoding() const;

    struct Settings;

private:
    explicit RegionalFormats(std::shared_ptr<const Settings> settings);
    std::shared_ptr<const Settings> m_settings;
};

} // namespace sys
