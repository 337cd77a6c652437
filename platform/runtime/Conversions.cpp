// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Conversions.h"

#include "platform/runtime/PlatformError.h"

#include <limits>

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

std::int32_t parseInteger(const QString &text)
{
    // Built only on failure, with the whole text as it was passed in, blanks and sign included.
    const auto invalid = [&text] {
        return PlatformError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const bool hex = i < text.size() && text[i] == u'$';
    if (hex)
        ++i;
    // Catches text that ends before its first digit: empty, all blanks, "-" or "$".
    if (i == text.size())
        throw invalid();

    // Hexadecimal takes any 32-bit pattern ("$FFFFFFFF" is -1); decimal must fit the range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hex
                ? hexDigit(text[i])
                : (text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1);
        if (digit < 0)
            throw invalid();
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from overflowing, however long the
        // text: it is at most 0xFFFFFFFF before the next multiplication by 16.
        if (value > limit)
            throw invalid();
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // Negating as unsigned is defined even for "-2147483648": bits is 0x80000000, and 0u - bits is
    // 0x80000000 again, the smallest integer. A sign also applies to hexadecimal, so "-$1" gives
    // -1.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::int32_t checkedDivide(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0)
        throw PlatformError(QStringLiteral("Division by zero"));
    // The quotient 2147483648 does not fit in 32 bits, and the division would be undefined
    // behaviour. The dividend itself is that quotient wrapped.
    if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1)
        return dividend;
    return dividend / divisor;
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    // Signed overflow is undefined in C++, while unsigned sums wrap: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
