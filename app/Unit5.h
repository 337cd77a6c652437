// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPushButton>
#include <cstdint>

// The options window: new session, minimise, quick help.
class TForm5 : public TForm
{
    Q_OBJECT

public:
    TForm5();

    // 1 from a new-session request until the next Exit from the game window.
    std::int32_t NewSessionPending = 0;

    TPanel *Panel1;
    QPushButton *Button5; // New session
    QPushButton *Button2; // Minimize
    QPushButton *Button1; // Help
    QPushButton *Button4; // Cancle

private slots:
    void Button5Click();
    void Button2Click();
    void Button1Click();
    void Button4Click();
};

extern TForm5 *Form5;
