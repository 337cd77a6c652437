// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/PrintingNotice.h"

#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/Look.h"

// "Form10" is the notice's own caption, as the program has always had it: never shown on
// the borderless window, but it is what the taskbar and screen readers name it by.
PrintingNotice::PrintingNotice()
    : ProgramWindow(QStringLiteral("Form10"), BorderStyle::None, QSize(163, 94))
{
    background = new BevelPanel(this, QStringLiteral("background"), { 2, 2, 159, 89 }, 3);
    printingLabel = new FittedLabel(background, QStringLiteral("printingLabel"), { 46, 32 },
                                    QStringLiteral("Printing..."),
                                    programFont(QStringLiteral("Times New Roman"), 15, true));
}
