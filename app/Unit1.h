// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The start screen and main window: three script words that light up under the mouse.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    TForm1();
    void FormCreate() override;

    // The session's overall score, the dealt cards and the spread number.
    std::int32_t OverallPercent = 0;
    std::int32_t Card1 = 0;
    std::int32_t Card2 = 0;
    std::int32_t Card3 = 0;
    std::int32_t Card4 = 0;
    std::int32_t Card5 = 0;
    std::int32_t SpreadNo = 0;
    // Whether the dealt spread has been scored: a spread counts once.
    bool SpreadScored = false;

    TPanel *Panel1;
    TImage *Image1;
    TImage *Image2;
    TImage *Image3;
    TImage *Image5;
    TImage *Image6;
    TImage *Image8;
    TImage *Image9;

private slots:
    void Image1MouseMove();
    void Image2MouseMove();
    void Image3MouseMove();
    void Image5MouseMove();
    void Image6MouseDown();
    void Image8MouseDown();
    void Image9MouseDown();
};

extern TForm1 *Form1;
