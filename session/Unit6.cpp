// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Unit6.h"

#include "app/Unit1.h"
#include "game/Unit2.h"
#include "platform/HandlerGuard.h"
#include "platform/MessageBox.h"
#include "session/SessionLog.h"
#include "session/SessionReset.h"

// Takes the player's name and either begins a session or backs out to Form1. Both handlers work on
// the global Form1 and Form2, which must exist by then.
TForm6 *Form6 = nullptr;

TForm6::TForm6() : TForm(QStringLiteral("Name"), BorderStyle::Dialog, QSize(275, 132))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 273, 127), 1);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 40, 25 },
                        QStringLiteral("Enter your name:"));
    Edit1 = makeEditBox(Panel1, QStringLiteral("Edit1"), { 40, 50, 185, 21 });
    Button1 =
            makeButton(Panel1, QStringLiteral("Button1"), { 41, 87, 75, 25 }, QStringLiteral("Ok"));
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), { 149, 87, 75, 25 },
                         QStringLiteral("Cancle"));
    setDefaultButton(Button1);

    connectGuarded(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
}

void TForm6::Button1Click()
{
    // Only a text of no characters is refused, and the window stays open for another try; a single
    // blank passes as a name.
    if (Edit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Please enter your name."));
        return;
    }
    Form2->Label23->setCaption(Edit1->text());
    Close();
    // This empties the log, so a session that is to be kept must have been saved before Ok is
    // pressed.
    SessionLog::Start();
    ResetSession();
    Form2->Button3->setEnabled(true);
    Form2->Button5->setEnabled(false);
}

// Backing out zeroes the totals but leaves the log and the name shown in Form2 as they were.
void TForm6::Button2Click()
{
    Close();
    Form1->Show();
    Form2->Close();
    Form2->HitsTotal = 0;
    Form2->CardsTotal = 0;
    Form1->OverallPercent = 0;
}
