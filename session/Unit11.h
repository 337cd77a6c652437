// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPushButton>

// The save question, asked when a session ends.
class TForm11 : public TForm
{
    Q_OBJECT

public:
    TForm11();

    TPanel *Panel1;
    TLabel *Label1;
    QPushButton *Button1; // Yes
    QPushButton *Button2; // No

private slots:
    void Button1Click();
    void Button2Click();
};

extern TForm11 *Form11;
