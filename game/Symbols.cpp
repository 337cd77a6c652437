// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Symbols.h"

#include "game/Unit3.h"

// Looks up symbol codes by exact, case-sensitive name and lends out card pictures held by Form3,
// which must exist before a picture is asked for.
std::optional<std::int32_t> Symbols::codeOfName(const QString &name)
{
    for (int code = 0; code < kCount; ++code)
        if (kNames[static_cast<size_t>(code)] == name)
            return code;
    return std::nullopt;
}

// The reference points into Form3's image, so it must not outlive that form.
const TImage &Symbols::faceImage(std::int32_t code)
{
    if (code < 0 || code >= kCount)
        return cardBackImage();
    return *Form3->faceImages()[static_cast<size_t>(code)];
}

const TImage &Symbols::cardBackImage()
{
    return *Form3->Image6;
}
