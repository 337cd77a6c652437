// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// The name window: names the player and starts a clean session.
class TForm6 : public TForm
{
    Q_OBJECT

public:
    TForm6();

    TPanel *Panel1;
    TLabel *Label1;
    QLineEdit *Edit1; // the player's name
    QPushButton *Button1; // Ok
    QPushButton *Button2; // Cancle

private slots:
    void Button1Click();
    void Button2Click();
};

extern TForm6 *Form6;
