// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SaveQuestion.h"

#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/Look.h"

// Puts a yes-or-no question in a borderless window and passes the answer on as a signal, without
// saving or discarding anything itself. Each button leads to its own slot, and both slots close
// the window, but in a different order relative to their signal.
SaveQuestion::SaveQuestion()
    : ProgramWindow(QStringLiteral("Save session?"), BorderStyle::None, QSize(306, 158))
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 301, 153), 2);
    questionLabel = new FittedLabel(background, QStringLiteral("questionLabel"), { 21, 37 },
                                    QStringLiteral("Would you like to save session?"),
                                    programFont(QStringLiteral("Times New Roman"), 21));
    yesButton = makeButton(background, QStringLiteral("yesButton"), { 56, 93, 75, 25 },
                           QStringLiteral("Yes"));
    noButton = makeButton(background, QStringLiteral("noButton"), { 162, 93, 75, 25 },
                          QStringLiteral("No"));

    connectGuarded(yesButton, &QPushButton::clicked, this, &SaveQuestion::onYesClicked);
    connectGuarded(noButton, &QPushButton::clicked, this, &SaveQuestion::onNoClicked);
}

void SaveQuestion::onYesClicked()
{
    // Emitted while the window is still open: directly connected slots finish before close() runs.
    emit saveChosen();
    close();
}

void SaveQuestion::onNoClicked()
{
    // Here the window closes first, so directly connected slots run after close() has returned.
    close();
    emit discardChosen();
}
