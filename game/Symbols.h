// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class TImage;

// The five card symbols. A symbol's code is its index: 0 Square, 1 Circle, 2 Cross,
// 3 Waves, 4 Star; within each card's guess buttons they stand in this order too.
namespace Symbols {

inline constexpr int kCount = 5;
inline const std::array<QString, kCount> kNames = {
    QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Cross"),
    QStringLiteral("Waves"), QStringLiteral("Star")
};
// The guess caption of a card without a guess; never a symbol name.
inline const QString kNoGuess = QStringLiteral("None");

// The code of a guess caption, compared exactly; none for "None" or any other text.
std::optional<std::int32_t> codeOfName(const QString &name);

// The picture-store image of a code's face (the card back for any other code); copying the
// image copies its description too.
const TImage &faceImage(std::int32_t code);
const TImage &cardBackImage();

} // namespace Symbols
