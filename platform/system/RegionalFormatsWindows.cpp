// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/PictureFormat.h"
#include "platform/system/PictureRegionalFormats.h"
#include "platform/system/RegionalFormats.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace sys {

namespace {

// Reads a locale's pictures, markers and calendar names through GetLocaleInfoEx and keeps them in
// Settings as UTF-8. settingsOf() gathers them one localeText() call at a time, and the factories
// choose the locale. A text the system cannot give, or one that needs more than 128 wide
// characters with its terminator, becomes an empty string.
std::string localeText(const wchar_t *locale, LCTYPE type)
{
    wchar_t buffer[128];
    const int length = GetLocaleInfoEx(locale, type, buffer, 128);
    // The returned length counts the terminating null: "AM" gives 3, of which 2 are kept.
    return length > 0 ? utf8FromWide(std::wstring_view(buffer, length - 1)) : std::string();
}

std::shared_ptr<RegionalFormats::Settings> settingsOf(const wchar_t *locale)
{
    auto settings = std::make_shared<RegionalFormats::Settings>();
    settings->time = localeText(locale, LOCALE_STIMEFORMAT);
    settings->date = localeText(locale, LOCALE_SSHORTDATE);
    CalendarNames &names = settings->names;
    names.am = localeText(locale, LOCALE_S1159);
    names.pm = localeText(locale, LOCALE_S2359);
    for (int i = 0; i < 7; ++i) {
        // These constants are consecutive and start at Monday, so i = 6 reads Sunday's name.
        names.days[i] = localeText(locale, LOCALE_SDAYNAME1 + i);
        names.shortDays[i] = localeText(locale, LOCALE_SABBREVDAYNAME1 + i);
    }
    for (int i = 0; i < 12; ++i) {
        names.months[i] = localeText(locale, LOCALE_SMONTHNAME1 + i);
        names.shortMonths[i] = localeText(locale, LOCALE_SABBREVMONTHNAME1 + i);
    }
    return settings;
}

} // namespace

RegionalFormats RegionalFormats::ofUser()
{
    return RegionalFormats(settingsOf(LOCALE_NAME_USER_DEFAULT));
}

std::optional<RegionalFormats> RegionalFormats::ofLocale(const std::string &name)
{
    const std::wstring wide = wideFromUtf8(name);
    // Checked first because settingsOf() reports no failure: its texts would just be empty.
    if (!IsValidLocaleName(wide.c_str()))
        return std::nullopt;
    return RegionalFormats(settingsOf(wide.c_str()));
}

RegionalFormats RegionalFormats::withFormats(const std::string &timeFormat,
                                             const std::string &dateFormat)
{
    auto settings = settingsOf(LOCALE_NAME_INVARIANT);
    // Only the pictures are replaced; markers and names stay the invariant locale's.
    settings->time = timeFormat;
    settings->date = dateFormat;
    return RegionalFormats(std::move(settings));
}

} // namespace sys
