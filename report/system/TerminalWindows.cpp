// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Terminal.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace sys {

std::optional<int> terminalColumns(char32_t c)
{
    // The character types are given per UTF-16 unit, so only for the Basic Multilingual Plane.
    if (c > 0xFFFF)
        return std::nullopt;
    const wchar_t unit = static_cast<wchar_t>(c);
    WORD type = 0;
    if (!GetStringTypeW(CT_CTYPE3, &unit, 1, &type))
        return std::nullopt;
    // "Non-spacing" covers letters with a diacritic too ("é"), so it says nothing about width.
    if (type & C3_NONSPACING)
        return std::nullopt;
    if (type & C3_HALFWIDTH)
        return 1;
    if (type & (C3_FULLWIDTH | C3_IDEOGRAPH | C3_HIRAGANA | C3_KATAKANA))
        return 2;
    return std::nullopt;
}

StandardStreams::StandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // No console attached gives 0.
    m_consoleCodePage = GetConsoleOutputCP();
    if (m_consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
}

StandardStreams::~StandardStreams()
{
    std::fflush(stdout);
    if (m_consoleCodePage != 0)
        SetConsoleOutputCP(m_consoleCodePage);
}

} // namespace sys
