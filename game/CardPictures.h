// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/Pictures.h"

#include <QString>
#include <cstdint>

// The card pictures: a face for each symbol code and the card back, each with what a screen
// reader says of a card that shows it.
namespace CardPictures {

struct CardPicture
{
    Picture picture;
    QString description;
};

// The face of a symbol code; the back for any other code.
const CardPicture &face(std::int32_t code);
const CardPicture &back();

} // namespace CardPictures
