// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/RegionalFormats.h"

#include <array>
#include <string>
#include <string_view>

namespace sys {

struct CalendarNames
{
    std::string am;
    std::string pm;
    std::array<std::string, 7> days; // Monday first
    std::array<std::string, 7> shortDays;
    std::array<std::string, 12> months;
    std::array<std::string, 12> shortMonths;
};

// QDateTime's format strings are not Windows' pictures ("t" and "tt" mean other things).
// Formats by a Windows picture string: h hh (12-hour clock), H HH, m mm, s ss, t tt (marker),
// d dd ddd dddd, M MM MMM MMMM, y yy yyyy; text in single quotes is copied as it stands ('' is
// one quote), and every other character too.
std::string formatPicture(std::string_view picture, const LocalDateTime &at,
                          const CalendarNames &names);

// The same picture in strftime's notation, with glibc's "-" for fields without a leading zero
// (%-d for d). A marker is always %p, also for the one-letter t.
std::string strftimeFromPicture(std::string_view picture);

} // namespace sys
