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

// For a command-line program's life: the standard streams carry bytes as they are, and a
// console window shows the UTF-8 written to it. On Windows the C runtime would otherwise turn
// every line feed into CR LF (a CSV's CR LF into CR CR LF) and stop reading at a Ctrl+Z, and a
// console shows bytes in its own code page; the console's code page comes back at the end. On
// POSIX streams are bytes already and a terminal reads UTF-8 by its locale: nothing changes.
class StandardStreams
{
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;

private:
    unsigned int m_consoleCodePage = 0;
};

} // namespace sys
