// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/Unit10.h"

#include "platform/Look.h"

// Builds the small borderless window that says "Printing..." and defines the global pointer to it,
// which starts as null and is not set by the constructor.
TForm10 *Form10 = nullptr;

TForm10::TForm10() : TForm(QStringLiteral("Form10"), BorderStyle::None, QSize(163, 94))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), { 2, 2, 159, 89 }, 3);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 46, 32 }, QStringLiteral("Printing..."),
                        programFont(QStringLiteral("Times New Roman"), 15, true));
}
