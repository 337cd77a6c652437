// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace sys {

// The columns a terminal gives a character, as far as the system knows: on POSIX the C
// library's wcwidth() in a multibyte LC_CTYPE locale; on Windows, which has no such call, the
// system's character types: a half-width character takes one column, a full-width, ideographic
// or kana character two. None where the system cannot say (a single-byte locale, a control
// character; on Windows a mark, a letter with a diacritic or a character of any other kind):
// the caller decides by the character's Unicode category.
std::optional<int> terminalColumns(char32_t c);

// East Asian wide and full-width characters, which a terminal draws two columns wide.
bool isEastAsianWide(char32_t c);

} // namespace sys
