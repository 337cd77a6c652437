// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CardPictures.h"

#include "game/Symbols.h"

#include <array>

namespace {

// Loaded once, on the first card shown, and kept: every card showing a picture shares it.
const std::array<CardPictures::CardPicture, Symbols::kCount + 1> &allPictures()
{
    // The position in the array is the symbol's code, so each picture must stand beside the name
    // of the same code. The back comes last, at index kCount, where back() looks for it.
    static const std::array<CardPictures::CardPicture, Symbols::kCount + 1> pictures = {
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_square")), Symbols::nameOf(0) },
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_circle")), Symbols::nameOf(1) },
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_cross")), Symbols::nameOf(2) },
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_waves")), Symbols::nameOf(3) },
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_star")), Symbols::nameOf(4) },
        CardPictures::CardPicture{ loadPicture(QStringLiteral("card_back")),
                                   QStringLiteral("face down") },
    };
    return pictures;
}

} // namespace

// Any code outside 0 to kCount - 1, such as -1, shows the back instead of failing. The check must
// come before the cast, which would turn -1 into a huge index.
const CardPictures::CardPicture &CardPictures::face(std::int32_t code)
{
    if (code < 0 || code >= Symbols::kCount)
        return back();
    return allPictures()[static_cast<size_t>(code)];
}

// The reference stays valid until the program ends, since the array is static.
const CardPictures::CardPicture &CardPictures::back()
{
    return allPictures()[Symbols::kCount];
}
