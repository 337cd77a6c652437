// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Unit11.h"

#include "platform/HandlerGuard.h"
#include "platform/Look.h"
#include "session/SessionReset.h"
#include "session/Unit12.h"

// Asks whether to keep the session that has ended and passes control on. Yes opens Form12, which
// goes on to GoOnAfterSession itself once the save has succeeded; No calls that function directly.
// The pointer is null until the form is created and assigned.
TForm11 *Form11 = nullptr;

TForm11::TForm11() : TForm(QStringLiteral("Save session?"), BorderStyle::None, QSize(306, 158))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 301, 153), 2);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 21, 37 },
                        QStringLiteral("Would you like to save session?"),
                        programFont(QStringLiteral("Times New Roman"), 21));
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 56, 93, 75, 25 },
                         QStringLiteral("Yes"));
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), { 162, 93, 75, 25 },
                         QStringLiteral("No"));

    connectGuarded(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
}

void TForm11::Button1Click()
{
    Form12->Show();
    Close();
}

// The log keeps its lines after No; they go when Form6 accepts a name and starts the log anew.
void TForm11::Button2Click()
{
    Close();
    // Nothing is reset here: the name window's Ok starts the next session afresh.
    GoOnAfterSession();
}
