// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many columns a terminal gives a character, as far as the system can say.
#include "report/system/Terminal.h"

#include <doctest.h>

#include <clocale>
#include <string>

namespace {

std::string describe(const std::optional<int> &columns)
{
    return columns ? std::to_string(*columns) : "none";
}

} // namespace

TEST_CASE("East Asian wide characters")
{
    // clang-format off
    const std::pair<char32_t, bool> cases[] = {
        { U'a', false },      { U'\u0301', false }, { U'\u00e9', false }, { U'\u1100', true },
        { U'\u3042', true },  { U'\u4e2d', true },  { U'\uac00', true },  { U'\ud7a4', false },
        { U'\uff21', true },  { U'\uff61', false }, { U'\U0001f600', true }, { U'\U00020000', true },
        { U'\U0001f650', false },
    };
    // clang-format on
    for (const auto &[c, wide] : cases) {
        CAPTURE(static_cast<unsigned>(c));
        CHECK(sys::isEastAsianWide(c) == wide);
    }
}

TEST_CASE("the columns the system knows")
{
    struct Case
    {
        char32_t c;
        const char *columns;
    };
#if defined(_WIN32)
    // clang-format off
    const Case cases[] = {
        { U'a', "1" },             // half-width, as the system types plain Latin letters
        { U'\u00e9', "none" },     // typed "non-spacing" like the accent itself
        { U'\u0301', "none" },     // the caller goes by the Unicode category
        { U'\u0007', "none" },
        { U'\u4e2d', "2" },
        { U'\u3042', "2" },        // hiragana
        { U'\uff21', "2" },        // full-width A
        { U'\uff71', "1" },        // half-width katakana
        { U'\U00020000', "none" }, // beyond the Basic Multilingual Plane
    };
    // clang-format on
#else
    const char *const before = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = before ? before : "C";
    REQUIRE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    // clang-format off
    const Case cases[] = {
        { U'a', "1" },
        { U'\u00e9', "1" },
        { U'\u0007', "none" },
        { U'\u0301', "0" },
        { U'\u4e2d', "2" },
        { U'\u3042', "2" },
        { U'\uff21', "2" },
        { U'\uff71', "1" },
        { U'\U00020000', "2" },
        { U'\u200b', "0" },        // zero-width space
    };
    // clang-format on
#endif
    for (const Case &c : cases) {
        CAPTURE(static_cast<unsigned>(c.c));
        CHECK(describe(sys::terminalColumns(c.c)) == c.columns);
    }
#if !defined(_WIN32)
    // A single-byte locale knows no widths.
    std::setlocale(LC_CTYPE, "C");
    CHECK_FALSE(sys::terminalColumns(U'a'));
    CHECK_FALSE(sys::terminalColumns(U'\u4e2d'));
    std::setlocale(LC_CTYPE, saved.c_str());
#endif
}
