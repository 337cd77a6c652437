// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SessionReset.h"

#include "app/Unit1.h"
#include "app/Unit5.h"
#include "game/Symbols.h"
#include "game/Unit2.h"
#include "game/Unit4.h"
#include "session/Unit6.h"

// Puts the game windows back to the start of a session and picks the window that follows one. The
// state lives in the global forms, so Form1 and Form2 must exist before either function runs.
void ResetSession()
{
    Form2->Label16->setCaption(QStringLiteral("0 %"));
    for (TLabel *guess :
         { Form2->Label9, Form2->Label10, Form2->Label11, Form2->Label12, Form2->Label13 })
        guess->setCaption(Symbols::kNoGuess);
    DealSpread();
    TurnCardsFaceDown();
    // Dealing advanced the spread number; a fresh session always starts at spread 1.
    Form1->SpreadNo = 1;
    Form2->Label7->setCaption(QStringLiteral("1"));
    Form2->Label17->setCaption(QStringLiteral("0 %"));
    Form2->HitsTotal = 0;
    Form2->CardsTotal = 0;
    Form1->OverallPercent = 0;
}

void GoOnAfterSession()
{
    // Form2 stays open behind Form6, whose Cancle button closes it and shows Form1.
    if (Form5->NewSessionPending == 1) {
        Form6->Show();
    } else {
        Form2->Close();
        Form1->Show();
    }
}
