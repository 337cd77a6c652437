// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

// The borderless notice shown while the order page prints.
class TForm10 : public TForm
{
    Q_OBJECT

public:
    TForm10();

    TPanel *Panel1;
    TLabel *Label1; // "Printing..."
};

extern TForm10 *Form10;
