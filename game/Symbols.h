// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The five card symbols. A symbol's code is its index: 0 Square, 1 Circle, 2 Cross,
// 3 Waves, 4 Star; within each card's guess buttons they stand in this order too.
namespace Symbols {

inline constexpr int kCount = 5;
inline const std::array<QString, kCount> kNames = {
    QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Cross"),
    QStringLiteral("Waves"), QStringLiteral("Star")
};
// What a card's guess label reads before it has a guess; never a symbol name.
inline const QString kNoGuess = QStringLiteral("None");

inline QString nameOf(std::int32_t code)
{
    return kNames.at(static_cast<size_t>(code));
}

} // namespace Symbols
