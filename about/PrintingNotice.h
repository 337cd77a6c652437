// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

class BevelPanel;
class FittedLabel;

// The borderless notice shown while the order page prints.
class PrintingNotice : public ProgramWindow
{
    Q_OBJECT

public:
    PrintingNotice();

private:
    BevelPanel *background;
    FittedLabel *printingLabel; // "Printing..."
};
