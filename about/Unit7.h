// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPushButton>

// The about window: the program, its author and publisher; leads to the order form.
class TForm7 : public TForm
{
    Q_OBJECT

public:
    TForm7();

    TPanel *Panel1;
    TLabel *Label1; // "Clairdeck 1.0"
    TLabel *Label2; // "Written By"
    TLabel *Label3; // the author
    TLabel *Label4; // "For"
    TImage *Image1; // the publisher's logo
    TLabel *Label5; // the publisher's web address
    QPushButton *Button1; // Order
    QPushButton *Button3; // Close

private slots:
    void Button1Click();
    void Button3Click();
};

extern TForm7 *Form7;
