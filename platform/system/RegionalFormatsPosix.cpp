// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/RegionalFormats.h"

#include <clocale>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace sys {

// Takes the formats from the C library: settingsOf() reads a locale's formats, markers and
// character set once into Settings, and longTime() and shortDate() later run the formats through
// strftime_l with that same locale. Settings owns the locale handle and frees it when the last
// RegionalFormats sharing it is gone. Each factory therefore hands over a handle of its own.
struct RegionalFormats::Settings
{
    std::string time;
    std::string date;
    std::string am;
    std::string pm;
    std::string encoding;
    locale_t locale = nullptr; // gives strftime its markers and names

    ~Settings()
    {
        if (locale)
            freelocale(locale);
    }
};

namespace {

std::shared_ptr<RegionalFormats::Settings> settingsOf(locale_t locale)
{
    auto settings = std::make_shared<RegionalFormats::Settings>();
    settings->locale = locale;
    // The text nl_langinfo_l points to belongs to the locale, so each one is copied into a string.
    settings->time = nl_langinfo_l(T_FMT, locale);
    settings->date = nl_langinfo_l(D_FMT, locale);
    settings->am = nl_langinfo_l(AM_STR, locale);
    settings->pm = nl_langinfo_l(PM_STR, locale);
#if defined(__GLIBC__)
    // The time category's own character set: LC_CTYPE may name another locale, or none.
    settings->encoding = nl_langinfo_l(_NL_TIME_CODESET, locale);
#else
    settings->encoding = nl_langinfo_l(CODESET, locale);
#endif
    return settings;
}

std::string formatWith(const RegionalFormats::Settings &settings, const std::string &format,
                       const LocalDateTime &at)
{
    const std::tm parts = toTm(at);
    char buffer[256];
    // strftime_l returns 0 when the text and its terminator do not fit in the 256 bytes, and the
    // buffer is then unspecified; building the string from the length gives an empty text in that
    // case.
    const std::size_t length =
            strftime_l(buffer, sizeof buffer, format.c_str(), &parts, settings.locale);
    return std::string(buffer, length);
}

} // namespace

RegionalFormats::RegionalFormats(std::shared_ptr<const Settings> settings)
    : m_settings(std::move(settings))
{
}

RegionalFormats RegionalFormats::ofUser()
{
    // A copy of the global locale: a later setlocale() does not change these formats, and the
    // destructor has a handle it may free.
    return RegionalFormats(settingsOf(duplocale(LC_GLOBAL_LOCALE)));
}

std::optional<RegionalFormats> RegionalFormats::ofLocale(const std::string &name)
{
    // Only LC_TIME comes from the named locale; with no base locale given, the other categories
    // are those of C.
    const locale_t locale = newlocale(LC_TIME_MASK, name.c_str(), nullptr);
    if (!locale)
        return std::nullopt;
    return RegionalFormats(settingsOf(locale));
}

RegionalFormats RegionalFormats::withFormats(const std::string &timeFormat,
                                             const std::string &dateFormat)
{
    auto settings = settingsOf(newlocale(LC_TIME_MASK, "C", nullptr));
    // Replaced after settingsOf() has filled them, so the markers, encoding and strftime_l's names
    // stay those of C.
    settings->time = timeFormat;
    settings->date = dateFormat;
    return RegionalFormats(std::move(settings));
}

std::string RegionalFormats::longTime(const LocalDateTime &at) const
{
    return formatWith(*m_settings, m_settings->time, at);
}

std::string RegionalFormats::shortDate(const LocalDateTime &at) const
{
    return formatWith(*m_settings, m_settings->date, at);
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
    // The stored format is already in strftime's notation, so it needs no translation.
    return m_settings->time;
}

std::string RegionalFormats::strftimeDateFormat() const
{
    return m_settings->date;
}

const std::string &RegionalFormats::amMarker() const
{
    return m_settings->am;
}

const std::string &RegionalFormats::pmMarker() const
{
    return m_settings->pm;
}

const std::string &RegionalFormats::textEncoding() const
{
    return m_settings->encoding;
}

} // namespace sys
