// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Terminal.h"

#include <algorithm>
#include <iterator>

namespace sys {

// Looks the character up in a fixed table, without locale or system call. Both ends of a range
// belong to it: U+115F is wide, U+1160 is not, and a character in no range counts as not wide.
bool isEastAsianWide(char32_t c)
{
    static constexpr char32_t ranges[][2] = {
        { 0x1100, 0x115F },   { 0x2E80, 0x303E },   { 0x3041, 0x33FF },   { 0x3400, 0x4DBF },
        { 0x4E00, 0x9FFF },   { 0xA000, 0xA4CF },   { 0xAC00, 0xD7A3 },   { 0xF900, 0xFAFF },
        { 0xFE30, 0xFE4F },   { 0xFF00, 0xFF60 },   { 0xFFE0, 0xFFE6 },   { 0x1F300, 0x1F64F },
        { 0x1F900, 0x1F9FF }, { 0x20000, 0x2FFFD }, { 0x30000, 0x3FFFD },
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const char32_t(&r)[2]) { return c >= r[0] && c <= r[1]; });
}

} // namespace sys
