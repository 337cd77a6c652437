// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session name with wildcards against a file name, both any text: the matcher of the
// existence test answers as a table of every prefix of both answers. The input is the pattern,
// a zero, then the name; read as bytes and as UTF-16 units (whose high halves must not pass
// for "*" or "?").
#include "platform/system/Wildcard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// matches[j] after k letters of the pattern: whether those letters match the first j of the
// name.
template<typename Char>
bool matchesByTable(std::basic_string_view<Char> pattern, std::basic_string_view<Char> name)
{
    std::vector<char> matches(name.size() + 1, 0), next(name.size() + 1, 0);
    matches[0] = 1;
    for (const Char letter : pattern) {
        next[0] = letter == Char('*') && matches[0];
        for (std::size_t j = 1; j <= name.size(); ++j)
            next[j] = letter == Char('*')
                    ? (matches[j] || next[j - 1])
                    : (matches[j - 1] && (letter == Char('?') || letter == name[j - 1]));
        matches.swap(next);
    }
    return matches[name.size()];
}

template<typename Char>
void check(std::basic_string_view<Char> input)
{
    const std::size_t zero = input.find(Char(0));
    const auto pattern = input.substr(0, zero);
    const auto name = zero == input.npos ? input.substr(input.size()) : input.substr(zero + 1);
    if (sys::wildcardMatch(pattern, name) != matchesByTable(pattern, name)) {
        std::fprintf(stderr, "Broken: the matcher and the table disagree\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(std::string_view(reinterpret_cast<const char *>(data), size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    check(std::u16string_view(units));
    return 0;
}
