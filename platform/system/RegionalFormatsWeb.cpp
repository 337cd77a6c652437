// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/PictureFormat.h"
#include "platform/system/PictureRegionalFormats.h"
#include "platform/system/RegionalFormats.h"

#include <emscripten.h>
#include <string_view>
#include <vector>

// The browser's C library knows only the C locale; its regional formats are Intl's. Intl gives
// no format strings, only formatted parts, so the parts of a sample date are turned into a
// Windows picture (the notation the desktop program already formats and reads back): the time
// of Intl's "medium" style, the date of its "short" style with the year in four digits, as
// the desktop's short dates carry it, both in the Gregorian calendar the program counts in. The
// spaces Intl sets before a marker or inside a date (no-break, narrow no-break) become plain ones,
// as the desktop writes them.
// clang-format off
EM_JS(int, clairdeck_regional_formats, (const char *name, char *buffer, int size), {
    const wanted = name ? UTF8ToString(name) : "";
    const wideSpaces = new RegExp("[" + String.fromCharCode(0xa0, 0x202f) + "]", "g");
    const plain = new RegExp("^[ .,:/-]*$");
    const number = new RegExp("^[0-9]+$");
    const locale = wanted || navigator.language || undefined;
    let fields;
    try {
        if (wanted && Intl.DateTimeFormat.supportedLocalesOf([wanted]).length === 0)
            return -1;
        // Monday 2 January 2006, 03:04:05: every field that may carry a leading zero has none.
        const sample = new Date(2006, 0, 2, 3, 4, 5);
        const quoted = (text) => {
            text = text.replace(wideSpaces, " ");
            return plain.test(text) ? text : "'" + text.split("'").join("''") + "'";
        };
        const picture = (options, twelveHour) => {
            const format = new Intl.DateTimeFormat(locale, Object.assign({ numberingSystem: "latn", calendar: "gregory" }, options));
            let out = "";
            for (const part of format.formatToParts(sample)) {
                const digits = number.test(part.value);
                switch (part.type) {
                case "hour": out += (twelveHour ? "h" : "H").repeat(part.value.length > 1 ? 2 : 1); break;
                case "minute": out += "mm"; break;
                case "second": out += "ss"; break;
                case "dayPeriod": out += "tt"; break;
                case "day": out += part.value.length > 1 ? "dd" : "d"; break;
                case "month": out += !digits ? "MMM" : part.value.length > 1 ? "MM" : "M"; break;
                case "year": out += "yyyy"; break;
                case "weekday": out += "ddd"; break;
                default: out += quoted(part.value);
                }
            }
            return out;
        };
        const cycle = new Intl.DateTimeFormat(locale, { timeStyle: "medium" }).resolvedOptions().hourCycle;
        const twelveHour = cycle === "h11" || cycle === "h12";
        const partOf = (date, options, type) => {
            const found = new Intl.DateTimeFormat(locale, Object.assign({ calendar: "gregory" }, options)).formatToParts(date).find((part) => part.type === type);
            return found ? found.value.replace(wideSpaces, " ") : "";
        };
        const marker = (hour) => twelveHour ? partOf(new Date(2006, 0, 2, hour), { hour: "numeric", hour12: true }, "dayPeriod") : "";
        fields = [picture({ timeStyle: "medium" }, twelveHour), picture({ dateStyle: "short" }, false), marker(3), marker(15)];
        for (const style of ["long", "short"])
            for (let day = 2; day <= 8; ++day)
                fields.push(partOf(new Date(2006, 0, day), { weekday: style }, "weekday"));
        for (const style of ["long", "short"])
            for (let month = 0; month < 12; ++month)
                fields.push(partOf(new Date(2006, month, 2), { month: style }, "month"));
    } catch (error) {
        console.error("Clairdeck: the browser gave no regional formats: " + error);
        return -1;
    }
    const text = fields.join("\n");
    const length = lengthBytesUTF8(text);
    if (length < size)
        stringToUTF8(text, buffer, size);
    return length;
});
// clang-format on

namespace sys {

namespace {

// The fields in the order the script writes them, one a line.
std::vector<std::string> fieldsOf(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// The browser's formats for `locale` (empty: the browser's language); null when the browser
// does not know the locale.
std::shared_ptr<RegionalFormats::Settings> settingsOf(const std::string &locale)
{
    const char *name = locale.empty() ? nullptr : locale.c_str();
    std::string buffer(512, '\0');
    int length = clairdeck_regional_formats(name, buffer.data(), static_cast<int>(buffer.size()));
    if (length >= static_cast<int>(buffer.size())) {
        buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
        length = clairdeck_regional_formats(name, buffer.data(), static_cast<int>(buffer.size()));
    }
    constexpr std::size_t kFields = 4 + 14 + 24;
    const std::vector<std::string> fields = length < 0
            ? std::vector<std::string>()
            : fieldsOf(std::string_view(buffer.data(), length));
    if (fields.size() != kFields)
        return nullptr;
    auto settings = std::make_shared<RegionalFormats::Settings>();
    settings->time = fields[0];
    settings->date = fields[1];
    CalendarNames &names = settings->names;
    names.am = fields[2];
    names.pm = fields[3];
    for (std::size_t i = 0; i < 7; ++i) {
        names.days[i] = fields[4 + i];
        names.shortDays[i] = fields[11 + i];
    }
    for (std::size_t i = 0; i < 12; ++i) {
        names.months[i] = fields[18 + i];
        names.shortMonths[i] = fields[30 + i];
    }
    return settings;
}

// What the program writes when the browser gives nothing: the formats of the C locale, as a
// desktop without regional settings writes them.
std::shared_ptr<RegionalFormats::Settings> plainSettings()
{
    auto settings = std::make_shared<RegionalFormats::Settings>();
    settings->time = "HH:mm:ss";
    settings->date = "MM/dd/yy";
    settings->names = {
        "AM",
        "PM",
        { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" },
        { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" },
        { "January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December" },
        { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" }
    };
    return settings;
}

// "da_DK.UTF-8" as the POSIX programs name it is "da-DK" to the browser.
std::string browserLocaleName(const std::string &name)
{
    std::string tag = name.substr(0, name.find_first_of(".@"));
    for (char &c : tag)
        if (c == '_')
            c = '-';
    return tag;
}

} // namespace

RegionalFormats RegionalFormats::ofUser()
{
    auto settings = settingsOf(std::string());
    return RegionalFormats(settings ? std::move(settings) : plainSettings());
}

std::optional<RegionalFormats> RegionalFormats::ofLocale(const std::string &name)
{
    const std::string tag = browserLocaleName(name);
    if (tag.empty())
        return std::nullopt;
    auto settings = settingsOf(tag);
    if (!settings)
        return std::nullopt;
    return RegionalFormats(std::move(settings));
}

RegionalFormats RegionalFormats::withFormats(const std::string &timeFormat,
                                             const std::string &dateFormat)
{
    auto settings = plainSettings();
    settings->time = timeFormat;
    settings->date = dateFormat;
    return RegionalFormats(std::move(settings));
}

} // namespace sys
