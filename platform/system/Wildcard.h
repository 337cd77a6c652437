// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace sys {

// Not fnmatch() nor Qt's wildcards, where "[" and "\" are special too; and no Qt here.
// "*" matches any run of characters, "?" exactly one; nothing else is special.
template<typename Char>
bool wildcardMatch(std::basic_string_view<Char> pattern, std::basic_string_view<Char> name)
{
    std::size_t p = 0, n = 0, starN = 0;
    std::size_t starP = std::basic_string_view<Char>::npos;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == Char('?') || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::basic_string_view<Char>::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace sys
