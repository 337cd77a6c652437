// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system code has no QString: conversions between the program's UTF-8 and the texts of
// the Windows API. Windows only.
#include <string>
#include <string_view>

namespace sys {

std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);
// The system's 8-bit code page (CP_ACP); characters it lacks become its default character.
std::string ansiFromUtf8(std::string_view text);
// The system's text for an error number of GetLastError(), in UTF-8.
std::string errorText(unsigned long error);

} // namespace sys
