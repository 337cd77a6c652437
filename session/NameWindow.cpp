// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/NameWindow.h"

#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/MessageBox.h"

// Builds a small dialog with a name box and two buttons and turns their clicks into signals,
// leaving the naming, starting and cancelling to whoever is connected.
NameWindow::NameWindow()
    : ProgramWindow(QStringLiteral("Name"), BorderStyle::Dialog, QSize(275, 132))
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 273, 127), 1);
    promptLabel = new FittedLabel(background, QStringLiteral("promptLabel"), { 40, 25 },
                                  QStringLiteral("Enter your name:"));
    nameEdit = makeEditBox(background, QStringLiteral("nameEdit"), { 40, 50, 185, 21 });
    // A screen reader names the box by the prompt above it.
    promptLabel->setBuddy(nameEdit);
    okButton = makeButton(background, QStringLiteral("okButton"), { 41, 87, 75, 25 },
                          QStringLiteral("Ok"));
    cancelButton = makeButton(background, QStringLiteral("cancelButton"), { 149, 87, 75, 25 },
                              QStringLiteral("Cancle"));
    setDefaultButton(okButton);

    connectGuarded(okButton, &QPushButton::clicked, this, &NameWindow::onOkClicked);
    connectGuarded(cancelButton, &QPushButton::clicked, this, &NameWindow::onCancelClicked);
}

void NameWindow::onOkClicked()
{
    // Only an empty text is refused, so a single space counts as a name. The window stays open for
    // another try.
    if (nameEdit->text().isEmpty()) {
        showMessage(QStringLiteral("Please enter your name."));
        return;
    }
    // The request to start carries no name, so this signal has to come before it.
    emit playerNamed(nameEdit->text());
    close();
    emit sessionStartRequested();
}

void NameWindow::onCancelClicked()
{
    // The typed name is not passed on, as the signal carries none.
    close();
    emit cancelled();
}
