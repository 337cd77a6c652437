// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/PictureFormat.h"

namespace sys {

namespace {

// Turns a Windows picture string into formatted text for a given moment, or into the matching
// strftime format. Both public functions run the same scanner, walkPicture, which cuts the picture
// into runs of field letters and single literal characters and hands them to two callbacks. One
// caller resolves a run through field and the calendar names, the other through strftimeField. A
// new field letter therefore has to be added to isField and to both switches, or the two outputs
// drift apart.
std::string number(int value, std::size_t letters)
{
    std::string digits = std::to_string(value);
    // Two or more letters ask for a leading zero: 7 gives "07" for mm and "7" for m. A longer run
    // adds no further zeros.
    if (letters >= 2 && digits.size() < 2)
        digits.insert(0, 1, '0');
    return digits;
}

// The first character of a UTF-8 text, whatever its length in bytes.
std::string firstCharacter(const std::string &text)
{
    // The lead byte is taken unconditionally, then every continuation byte (10xxxxxx) after it, so
    // a two-byte letter is not cut in half. Empty text gives an empty result.
    std::size_t end = text.empty() ? 0 : 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        ++end;
    return text.substr(0, end);
}

std::string field(char letter, std::size_t count, const LocalDateTime &at,
                  const CalendarNames &names)
{
    switch (letter) {
    case 'h': {
        // Hours 0 and 12 both leave remainder 0 and are shown as 12; 15 becomes 3.
        const int hour = at.hour % 12;
        return number(hour == 0 ? 12 : hour, count);
    }
    case 'H':
        return number(at.hour, count);
    case 'm':
        return number(at.minute, count);
    case 's':
        return number(at.second, count);
    case 't': {
        const std::string &marker = at.hour < 12 ? names.am : names.pm;
        return count == 1 ? firstCharacter(marker) : marker;
    }
    case 'd':
        // dayOfWeek counts from 1 and the name arrays from 0, so Sunday (7) reads index 6. The
        // value must lie in 1 to 7, as there is no range check here; the month lookups need 1 to
        // 12 likewise.
        if (count >= 4)
            return names.days[static_cast<std::size_t>(at.dayOfWeek - 1)];
        if (count == 3)
            return names.shortDays[static_cast<std::size_t>(at.dayOfWeek - 1)];
        return number(at.day, count);
    case 'M':
        if (count >= 4)
            return names.months[static_cast<std::size_t>(at.month - 1)];
        if (count == 3)
            return names.shortMonths[static_cast<std::size_t>(at.month - 1)];
        return number(at.month, count);
    case 'y':
        if (count >= 3)
            return std::to_string(at.year);
        // 2005 leaves 5, which yy writes as "05" and y as "5".
        return number(at.year % 100, count);
    default:
        return std::string(count, letter);
    }
}

bool isField(char c)
{
    return std::string_view("hHmstdMy").find(c) != std::string_view::npos;
}

// Calls `onField` for each run of a field letter and `onText` for every other character, with
// the quotes taken away.
template<typename OnField, typename OnText>
void walkPicture(std::string_view picture, OnField onField, OnText onText)
{
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        // This test has to come before the opening-quote branch, which would otherwise take the
        // pair as the start of quoted text.
        if (c == '\'' && i + 1 < picture.size() && picture[i + 1] == '\'') {
            onText('\'');
            i += 2;
        } else if (c == '\'') {
            // Field letters lose their meaning up to the closing quote: h 'o''clock' at 15:00
            // gives 3 o'clock. Without a closing quote the rest of the picture is literal.
            for (++i; i < picture.size(); ++i) {
                if (picture[i] != '\'') {
                    onText(picture[i]);
                } else if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                    onText('\'');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else if (isField(c)) {
            // Only repeats of the same letter join a run, so HHmm yields two fields, H and m, each
            // with count 2.
            std::size_t count = 1;
            while (i + count < picture.size() && picture[i + count] == c)
                ++count;
            onField(c, count);
            i += count;
        } else {
            onText(c);
            ++i;
        }
    }
}

std::string strftimeField(char letter, std::size_t count)
{
    const auto numeric = [count](const char *conversion) {
        return std::string(count == 1 ? "%-" : "%") + conversion;
    };
    switch (letter) {
    case 'h':
        return numeric("I");
    case 'H':
        return numeric("H");
    case 'm':
        return numeric("M");
    case 's':
        return numeric("S");
    case 't':
        return "%p";
    case 'd':
        return count >= 4 ? "%A" : count == 3 ? "%a" : numeric("d");
    case 'M':
        return count >= 4 ? "%B" : count == 3 ? "%b" : numeric("m");
    case 'y':
        return count >= 3 ? "%Y" : numeric("y");
    default:
        return std::string(count, letter);
    }
}

} // namespace

std::string formatPicture(std::string_view picture, const LocalDateTime &at,
                          const CalendarNames &names)
{
    std::string out;
    walkPicture(
            picture,
            [&](char letter, std::size_t count) { out += field(letter, count, at, names); },
            [&](char c) { out += c; });
    return out;
}

std::string strftimeFromPicture(std::string_view picture)
{
    std::string out;
    // A literal percent sign is doubled, since strftime would otherwise read it as the start of a
    // conversion.
    walkPicture(
            picture, [&](char letter, std::size_t count) { out += strftimeField(letter, count); },
            [&](char c) { out += c == '%' ? "%%" : std::string(1, c); });
    return out;
}

} // namespace sys
