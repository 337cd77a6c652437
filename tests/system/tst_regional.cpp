// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The long time and short date formats: the Windows picture rules, the formats of three
// regional settings as each system gives them, and the same in strftime's notation for
// reading back.
#include "platform/system/PictureFormat.h"
#include "tests/system/EnglishCalendar.h"
#include "platform/system/RegionalFormats.h"

#include <doctest.h>

#include <clocale>
#include <ctime>

#if defined(_WIN32)
#  include "platform/system/WindowsText.h"
#  include <windows.h>
#else
#  include <locale.h>
#endif

namespace {

// Tuesday, 15 December 2026, 14:03:27.
const sys::LocalDateTime afternoon{ 2026, 12, 15, 14, 3, 27, 2, 349 };
// Thursday, 5 March 2009, 00:07:09.
const sys::LocalDateTime earlyMorning{ 2009, 3, 5, 0, 7, 9, 4, 64 };

} // namespace

// Checks date and time formatting in layers: picture strings turned into text, the formats read
// for a named locale or for the user, and the translation of pictures into strftime's notation.
// Two fixed moments serve as input, so the expected texts never depend on the clock. The first is
// after noon with two-digit day and month; the second is just past midnight with one-digit fields,
// which brings out padding and the 12-hour rules. formatPicture, pinned down by the first table,
// is then the yardstick for the strftime translation. Locale settings belong to the process, so
// the case that changes LC_TIME also sets it back.
TEST_CASE("Windows picture strings")
{
    struct Case
    {
        const char *picture;
        const char *afternoon;
        // At 00:07 "h" gives 12 and "H" gives 0. For 2009 "yy" gives 09 but a single "y" gives 9.
        const char *earlyMorning;
    };
    // clang-format off
    const Case cases[] = {
        { "h:mm:ss tt",      "2:03:27 PM",           "12:07:09 AM" },
        { "hh:mm:ss t",      "02:03:27 P",           "12:07:09 A" },
        { "HH:mm:ss",        "14:03:27",             "00:07:09" },
        { "H.m.s",           "14.3.27",              "0.7.9" },
        { "tt h:mm",         "PM 2:03",              "AM 12:07" },
        { "M/d/yyyy",        "12/15/2026",           "3/5/2009" },
        { "dd-MM-yyyy",      "15-12-2026",           "05-03-2009" },
        { "dd.MM.yy",        "15.12.26",             "05.03.09" },
        { "d/M/y",           "15/12/26",             "5/3/9" },
        { "ddd d MMM yyyy",  "Tue 15 Dec 2026",      "Thu 5 Mar 2009" },
        { "dddd, MMMM d",    "Tuesday, December 15", "Thursday, March 5" },
        { "'Kl.' HH.mm",     "Kl. 14.03",            "Kl. 00.07" },
        { "h 'o''clock' tt", "2 o'clock PM",         "12 o'clock AM" },
        { "H''mm",           "14'03",                "0'07" },
        { "'unclosed h",     "unclosed h",           "unclosed h" },
        { "yyyy-MM-dd",      "2026-12-15",           "2009-03-05" },
    };
    // clang-format on
    const sys::CalendarNames names = englishNames();
    for (const Case &c : cases) {
        CAPTURE(c.picture);
        // Quoted text is copied as it stands: a doubled quote gives one apostrophe, inside quotes
        // or outside, and an unclosed quote runs to the end, so the "h" in "'unclosed h" remains a
        // letter.
        CHECK(sys::formatPicture(c.picture, afternoon, names) == c.afternoon);
        CHECK(sys::formatPicture(c.picture, earlyMorning, names) == c.earlyMorning);
    }
    sys::CalendarNames danish = names;
    danish.am = "\xc3\xa5m"; // a marker that starts with a two-byte character
    // A single "t" takes the marker's first character, not its first byte; cutting "åm" after one
    // byte would leave broken UTF-8.
    CHECK(sys::formatPicture("t", earlyMorning, danish) == "\xc3\xa5");
}

TEST_CASE("the formats of three regional settings")
{
    // What each system gives; Wine's locale data differ from Windows' own for Danish and
    // German (Windows 10 gives "HH:mm:ss"/"dd-MM-yyyy" and "HH:mm:ss"/"dd.MM.yyyy").
    struct Case
    {
        const char *locale;
        // The same language can differ by system: for US English the hour is "2" on Windows and
        // "02" elsewhere.
        const char *time;
        const char *date;
    };
#if defined(_WIN32)
    // clang-format off
    const Case cases[] = {
        { "en-US", "2:03:27 PM", "12/15/2026" },
        { "da-DK", "14.03.27",   "15.12.2026" },
        { "de-DE", "14:03:27",   "15.12.2026" },
    };
    // clang-format on
#else
    // clang-format off
    const Case cases[] = {
        { "en_US.UTF-8", "02:03:27 PM", "12/15/2026" },
        { "da_DK.UTF-8", "14:03:27",    "15-12-2026" },
        { "de_DE.UTF-8", "14:03:27",    "15.12.2026" },
    };
    // clang-format on
#endif
    for (const Case &c : cases) {
        CAPTURE(c.locale);
        const std::optional<sys::RegionalFormats> formats =
                sys::RegionalFormats::ofLocale(c.locale);
        // Stops the case when the locale is absent, since the lines below dereference the
        // optional.
        REQUIRE_MESSAGE(formats, "locale not generated (the test set-up generates it)");
        CHECK(formats->longTime(afternoon) == c.time);
        CHECK(formats->shortDate(afternoon) == c.date);
        CHECK(formats->textEncoding() == "UTF-8");
#if defined(_WIN32)
        // The system's own formatter, given the same pictures, agrees.
        const std::wstring locale = sys::wideFromUtf8(c.locale);
        // SYSTEMTIME puts the day of the week between month and day, so the 2 is Tuesday and the
        // 15 is the date.
        SYSTEMTIME at{ 2026, 12, 2, 15, 14, 3, 27, 0 };
        wchar_t time[64], date[64];
        GetTimeFormatEx(locale.c_str(), 0, &at, sys::wideFromUtf8(formats->timeFormat()).c_str(),
                        time, 64);
        GetDateFormatEx(locale.c_str(), 0, &at, sys::wideFromUtf8(formats->dateFormat()).c_str(),
                        date, 64, nullptr);
        CHECK(formats->longTime(afternoon) == sys::utf8FromWide(time));
        CHECK(formats->shortDate(afternoon) == sys::utf8FromWide(date));
#endif
    }
    // An unknown locale name gives an empty result rather than some default format.
    CHECK_FALSE(sys::RegionalFormats::ofLocale("xx-nowhere"));
#if !defined(_WIN32)
    // The C library's own name for plain ASCII, which is the encoding of its "C" locale.
    CHECK(sys::RegionalFormats::ofLocale("C")->textEncoding() == "ANSI_X3.4-1968");
#endif
}

TEST_CASE("the user's formats are those of the user's locale")
{
#if defined(_WIN32)
    // Wine takes the user's locale from LC_ALL, else LC_MESSAGES, else LANG; this test runs
    // with LC_ALL=de_DE.UTF-8.
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    REQUIRE_MESSAGE(std::wstring(name) == L"de-DE", "run with LC_ALL=de_DE.UTF-8 under Wine");
#else
    // Sets the time category alone, and ofUser must follow it. A program starts in the "C" locale,
    // so without this call the German formats would not be found.
    REQUIRE_MESSAGE(std::setlocale(LC_TIME, "de_DE.UTF-8"), "locale not generated");
#endif
    const sys::RegionalFormats user = sys::RegionalFormats::ofUser();
    CHECK(user.longTime(afternoon) == "14:03:27");
    CHECK(user.shortDate(afternoon) == "15.12.2026");
#if !defined(_WIN32)
    // Changes the locale under the object already read, and also puts back the category a program
    // starts with.
    std::setlocale(LC_TIME, "C");
    // Taken when asked, not when formatting: the settings read before stay.
    CHECK(user.shortDate(afternoon) == "15.12.2026");
    // A fresh reading sees the change: the "C" locale writes month, day and a two-digit year.
    CHECK(sys::RegionalFormats::ofUser().shortDate(afternoon) == "12/15/26");
#endif
}

TEST_CASE("Windows picture strings in strftime's notation")
{
    struct Case
    {
        const char *picture;
        // "%-I" and its like drop the leading zero, an extension of the C library, and stand for
        // the one-letter pictures. Case matters in the pictures: "M" is the month and "m" the
        // minute, which become "%m" and "%M". A literal percent sign is doubled, so "'100%' d"
        // gives "100%% %-d".
        const char *strftime;
    };
    // clang-format off
    const Case cases[] = {
        { "h:mm:ss tt",         "%-I:%M:%S %p" },
        { "hh:mm:ss t",         "%I:%M:%S %p" },
        { "HH:mm:ss",           "%H:%M:%S" },
        { "H.m.s",              "%-H.%-M.%-S" },
        { "M/d/yyyy",           "%-m/%-d/%Y" },
        { "dd-MM-yyyy",         "%d-%m-%Y" },
        { "dd.MM.yy",           "%d.%m.%y" },
        { "d/M/y",              "%-d/%-m/%-y" },
        { "ddd d MMM yyyy",     "%a %-d %b %Y" },
        { "dddd, MMMM d",       "%A, %B %-d" },
        { "'Kl.' HH.mm",        "Kl. %H.%M" },
        { "h 'o''clock' tt",    "%-I o'clock %p" },
        { "H''mm",              "%-H'%M" },
        { "'100%' d",           "100%% %-d" },
        { "yyyy-MM-dd",         "%Y-%m-%d" },
    };
    // clang-format on
    for (const Case &c : cases) {
        CAPTURE(c.picture);
        CHECK(sys::strftimeFromPicture(c.picture) == c.strftime);
#if !defined(_WIN32)
        // The C library, given the result, writes what the picture writes.
        if (!std::string_view(c.picture).ends_with(" t")) {
            // A locale object of its own keeps the comparison in English whatever setlocale has
            // chosen, matching the names from englishNames.
            const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
            const std::tm parts = sys::toTm(afternoon);
            char written[128];
            const std::size_t length =
                    strftime_l(written, sizeof written, c.strftime, &parts, english);
            freelocale(english);
            // Built from the returned length, so a result of 0, which strftime gives when the text
            // doesn't fit, would compare as an empty string.
            CHECK(std::string(written, length)
                  == sys::formatPicture(c.picture, afternoon, englishNames()));
        }
#endif
    }
}

TEST_CASE("the formats for reading back, and the markers")
{
    struct Case
    {
        const char *locale;
        // Outside Windows the locale's own notation is expected, including the composites "%r" and
        // "%T", and not one rebuilt from a picture.
        const char *time;
        const char *date;
        const char *am;
        const char *pm;
    };
#if defined(_WIN32)
    // Wine's German settings: "d.M.yyyy", and the English markers (see above).
    // clang-format off
    const Case cases[] = {
        { "en-US", "%-I:%M:%S %p", "%-m/%-d/%Y", "AM", "PM" },
        { "de-DE", "%H:%M:%S",     "%-d.%-m.%Y", "AM", "PM" },
    };
    // clang-format on
#else
    // clang-format off
    const Case cases[] = {
        { "en_US.UTF-8", "%r",       "%m/%d/%Y", "AM", "PM" },
        { "de_DE.UTF-8", "%T",       "%d.%m.%Y", "",   "" },
        { "C",           "%H:%M:%S", "%m/%d/%y", "AM", "PM" },
    };
    // clang-format on
#endif
    for (const Case &c : cases) {
        CAPTURE(c.locale);
        const std::optional<sys::RegionalFormats> formats =
                sys::RegionalFormats::ofLocale(c.locale);
        REQUIRE_MESSAGE(formats, "locale not generated (the test set-up generates it)");
        CHECK(formats->strftimeTimeFormat() == c.time);
        CHECK(formats->strftimeDateFormat() == c.date);
        // Both markers may be empty: the German locale outside Windows has none, and its 24-hour
        // format needs none.
        CHECK(formats->amMarker() == c.am);
        CHECK(formats->pmMarker() == c.pm);
    }
}
