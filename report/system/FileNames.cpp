// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/FileNames.h"

#include <algorithm>

namespace sys {
namespace {

// Carries file names between raw bytes and UTF-16 without losing bytes that are not valid UTF-8.
// nameFromBytes decodes what validSequence accepts and turns each other byte into escapeBase plus
// its value; bytesFromName undoes this, so a lone byte 0xE9 becomes U+DCE9 and comes back as 0xE9.
// That holds only because validSequence refuses encoded surrogates: otherwise the bytes ED B3 A9
// would read as U+DCE9 too.
constexpr char16_t escapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at `at`, or 0: overlong forms, surrogates and code points
// beyond U+10FFFF are not valid.
std::size_t validSequence(std::string_view bytes, std::size_t at, char32_t &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused before its missing bytes are read.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // `min` catches overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and belongs in one
    // byte.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

bool endsWithCaseless(std::u16string_view name, std::u16string_view suffix)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    // The length is compared first, because a longer suffix would put the start of the comparison
    // before the name's own.
    return name.size() >= suffix.size()
            && std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                          [&](char16_t a, char16_t b) { return lower(a) == lower(b); });
}

std::u16string nameFromBytes(std::string_view bytes)
{
    std::u16string name;
    // Enough for any input: no sequence gives more units than it has bytes, and four bytes give
    // two.
    name.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = validSequence(bytes, at, code);
        if (length == 0) {
            name += static_cast<char16_t>(escapeBase + static_cast<unsigned char>(bytes[at]));
            // Skips one byte only, so that a valid sequence starting at the next byte is still
            // decoded.
            ++at;
        } else if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            name += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            name += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            at += length;
        } else {
            name += static_cast<char16_t>(code);
            at += length;
        }
    }
    return name;
}

std::string bytesFromName(std::u16string_view name)
{
    std::string bytes;
    bytes.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        // Pairs are looked for before escapes, since U+DC80..U+DCFF are low surrogates too: after
        // a high surrogate such a unit is half of a character, not a stray byte.
        if (isHighSurrogate(unit) && i + 1 < name.size() && isLowSurrogate(name[i + 1])) {
            appendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (name[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF) {
            bytes += static_cast<char>(unit - escapeBase);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            bytes += '?';
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

// The same on every system: the bytes read as a string is read.
ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit, FileBytes &bytes,
                            std::string &why)
{
    bytes.m_read.clear();
    return readRegularFile(path, limit, bytes.m_read, why);
}

} // namespace sys
