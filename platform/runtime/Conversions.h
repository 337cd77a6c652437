// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// QString::toInt knows no "$" for hexadecimal and no 32-bit wrap; these are the program's rules.

// Reads a signed whole number: leading blanks, then an optional sign, then decimal digits or
// "$" and hexadecimal digits, and nothing after. Anything else, or a value outside 32 bits,
// raises "'<text>' is not a valid integer value".
std::int32_t parseInteger(const QString &text);

// Whole-number division dropping the remainder; a zero divisor raises "Division by zero".
std::int32_t checkedDivide(std::int32_t dividend, std::int32_t divisor);

// 32-bit arithmetic that wraps as the machine does instead of overflowing.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingMul(std::int32_t a, std::int32_t b);
