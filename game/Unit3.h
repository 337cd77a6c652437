// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <array>

// The picture store, never shown: the five card faces in code order and the card back.
class TForm3 : public TForm
{
    Q_OBJECT

public:
    TForm3();

    // The faces, Image1 to Image5, in code order.
    std::array<TImage *, 5> faceImages() const;

    TImage *Image1; // Square
    TImage *Image2; // Circle
    TImage *Image3; // Cross
    TImage *Image4; // Waves
    TImage *Image5; // Star
    TImage *Image6; // card back
};

extern TForm3 *Form3;
