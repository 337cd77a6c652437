// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Terminal.h"

#include <cstdlib>
#include <wchar.h>

namespace sys {

std::optional<int> terminalColumns(char32_t c)
{
    // In a single-byte locale the C library gives every printable character one column.
    if (MB_CUR_MAX <= 1)
        return std::nullopt;
    const int width = ::wcwidth(static_cast<wchar_t>(c));
    if (width < 0)
        return std::nullopt;
    return width;
}

StandardStreams::StandardStreams() = default;

StandardStreams::~StandardStreams() = default;

} // namespace sys
