// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// The session-name window: saves the session under a name and starts the next one.
class TForm12 : public TForm
{
    Q_OBJECT

public:
    TForm12();

    TPanel *Panel1;
    TLabel *Label1;
    QLineEdit *Edit1; // the session name, at most 10 characters
    QPushButton *Button1; // Save
    QPushButton *Button2; // Cancle

private slots:
    void Button1Click();
    void Button2Click();
};

extern TForm12 *Form12;

// Copies the log to a saved session file through memory (see CopyFileThroughMemory).
void CopyLogFile(const QString &source, const QString &destination);
