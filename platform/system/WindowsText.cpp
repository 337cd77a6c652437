// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/WindowsText.h"

#include <windows.h>

namespace sys {

// Converts between UTF-8, UTF-16 and the system's 8-bit code page, and fetches system error
// messages. Each conversion calls the API twice, first without an output buffer to learn the
// length, then to fill a string of that size. Empty input returns early, since the API treats a
// length of 0 as an error.
std::wstring wideFromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

static std::string narrowFromWide(UINT codePage, std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
            WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string utf8FromWide(std::wstring_view text)
{
    return narrowFromWide(CP_UTF8, text);
}

std::string ansiFromUtf8(std::string_view text)
{
    return narrowFromWide(CP_ACP, wideFromUtf8(text));
}

std::string errorText(unsigned long error)
{
    wchar_t *buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through this
    // argument, hence the cast. IGNORE_INSERTS leaves placeholders alone, as no arguments are
    // supplied for them.
    const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                   | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    if (length == 0)
        return "system error " + std::to_string(error);
    std::wstring_view text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.remove_suffix(1);
    // The view points into the system's buffer, so the conversion has to precede LocalFree.
    std::string utf8 = utf8FromWide(text);
    LocalFree(buffer);
    return utf8;
}

} // namespace sys
