// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text as a Windows picture string, which the user's regional settings may hold: written
// out at a few moments with English, Danish and German names, and turned into strftime's
// notation, which the C library must write as the picture does.
#include "platform/system/PictureFormat.h"
#include "tests/system/EnglishCalendar.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// clang-format off
const sys::LocalDateTime moments[] = {
    { 2026, 12, 15, 14,  3, 27, 2, 349 },
    { 2009,  3,  5,  0,  7,  9, 4,  64 },
    { 2000,  2, 29, 12,  0,  0, 2,  60 },
    { 1601,  1,  1,  0,  0,  0, 1,   1 },
    { 9999, 12, 31, 23, 59, 59, 5, 365 },
};
// clang-format on

// Markers that start with a two-byte letter, and none at all.
sys::CalendarNames danishNames()
{
    sys::CalendarNames names = englishNames();
    names.am = "\xc3\xa5m";
    names.pm = "\xc3\xb8m";
    names.days[5] = "l\xc3\xb8rdag";
    names.shortMonths[4] = "maj";
    return names;
}

sys::CalendarNames germanNames()
{
    sys::CalendarNames names = englishNames();
    names.am.clear();
    names.pm.clear();
    names.months[2] = "M\xc3\xa4rz";
    return names;
}

// A one-letter "t" writes the marker's first letter, which strftime has no notation for.
bool hasOneLetterMarker(std::string_view picture)
{
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] == 't' && (i == 0 || picture[i - 1] != 't')
            && (i + 1 == picture.size() || picture[i + 1] != 't'))
            return true;
    }
    return false;
}

std::string writtenByStrftime(const std::string &format, const sys::LocalDateTime &at,
                              locale_t locale)
{
    const std::tm parts = sys::toTm(at);
    // No field writes more than ten bytes for each letter of the format.
    std::vector<char> buffer(format.size() * 10 + 16);
    const std::size_t length =
            strftime_l(buffer.data(), buffer.size(), format.c_str(), &parts, locale);
    return std::string(buffer.data(), length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const sys::CalendarNames names[] = { englishNames(), danishNames(), germanNames() };
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);

    const std::string_view picture(reinterpret_cast<const char *>(data), size);
    for (const sys::LocalDateTime &at : moments)
        for (const sys::CalendarNames &calendar : names)
            sys::formatPicture(picture, at, calendar);

    const std::string format = sys::strftimeFromPicture(picture);
    if (picture.find('\0') != picture.npos || hasOneLetterMarker(picture))
        return 0;
    for (const sys::LocalDateTime &at : moments) {
        if (writtenByStrftime(format, at, cLocale) != sys::formatPicture(picture, at, names[0])) {
            std::fprintf(stderr, "Broken: \"%s\" writes otherwise than the picture\n",
                         format.c_str());
            std::abort();
        }
    }
    return 0;
}
