// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Symbols.h"

#include "game/Unit3.h"

std::optional<std::int32_t> Symbols::codeOfName(const QString &name)
{
    for (int code = 0; code < kCount; ++code)
        if (kNames[static_cast<size_t>(code)] == name)
            return code;
    return std::nullopt;
}

const TImage &Symbols::faceImage(std::int32_t code)
{
    TImage *const faces[kCount] = { Form3->Image1, Form3->Image2, Form3->Image3, Form3->Image4,
                                    Form3->Image5 };
    if (code < 0 || code >= kCount)
        return cardBackImage();
    return *faces[code];
}

const TImage &Symbols::cardBackImage()
{
    return *Form3->Image6;
}
