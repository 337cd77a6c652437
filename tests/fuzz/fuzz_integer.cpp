// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text in the order form's number boxes: it is read as a whole number or refused with
// the one message, and either way as a plain model of the rules reads it.
#include "FuzzCheck.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/PlatformError.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The rules of Conversions.h, with the C++ library doing the digits and the range.
std::optional<std::int32_t> modelValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const bool hex = i < text.size() && text[i] == u'$';
    if (hex)
        ++i;
    std::string digits;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool digit = (c >= u'0' && c <= u'9')
                || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
        if (!digit)
            return std::nullopt;
        digits += static_cast<char>(c);
    }
    std::uint64_t value = 0;
    const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    if (value > limit)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

void check(const QString &text)
{
    const std::optional<std::int32_t> expected = modelValue(text);
    try {
        const std::int32_t value = parseInteger(text);
        require(expected.has_value(), "a text the rules refuse was read as a number");
        require(value == *expected, "a number was read with the wrong value");
    } catch (const PlatformError &error) {
        require(!expected, "a whole number was refused");
        require(error.message() == QStringLiteral("'%1' is not a valid integer value").arg(text),
                "a refusal with another message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // As typed (UTF-8), and as any UTF-16 units, lone surrogates included, can be pasted.
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
