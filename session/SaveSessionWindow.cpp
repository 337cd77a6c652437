// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SaveSessionWindow.h"

#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/MessageBox.h"
#include "session/Session.h"

// Asks for a session name and hands it on by signal, leaving the saving itself to whoever receives
// `saveRequested`. Save first checks the name against the files on disk through `m_session`, which
// is held by reference and so must outlive the window. A taken name keeps the window open for
// another try; Cancel closes it without emitting anything.
SaveSessionWindow::SaveSessionWindow(const Session &session)
    : ProgramWindow(QStringLiteral("Save session..."), BorderStyle::Dialog, QSize(230, 109)),
      m_session(session)
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 225, 105), 1);
    promptLabel = new FittedLabel(background, QStringLiteral("promptLabel"), { 52, 10 },
                                  QStringLiteral("Sessionname:"));
    sessionNameEdit =
            makeEditBox(background, QStringLiteral("sessionNameEdit"), { 50, 29, 121, 21 }, 10);
    // A screen reader names the box by the prompt above it.
    promptLabel->setBuddy(sessionNameEdit);
    saveButton = makeButton(background, QStringLiteral("saveButton"), { 29, 66, 75, 25 },
                            QStringLiteral("Save"));
    cancelButton = makeButton(background, QStringLiteral("cancelButton"), { 119, 66, 75, 25 },
                              QStringLiteral("Cancle"));
    setDefaultButton(saveButton);

    connectGuarded(saveButton, &QPushButton::clicked, this, &SaveSessionWindow::onSaveClicked);
    connectGuarded(cancelButton, &QPushButton::clicked, this, &SaveSessionWindow::onCancelClicked);
}

void SaveSessionWindow::onSaveClicked()
{
    const QString sessionName = sessionNameEdit->text();
    // Looks for the file the save would write: "Road" is taken when "Road.txt" exists in the
    // session folder.
    if (m_session.savedUnder(sessionName)) {
        showMessage(QStringLiteral("Session ") + sessionName
                    + QStringLiteral(" exists. Please find another name, or delete old session."));
        // Returning before the signal keeps the earlier saved session from being overwritten.
        return;
    }
    // No close here: if saving fails, the typed name is still there to change and retry.
    emit saveRequested(sessionName);
}

void SaveSessionWindow::onCancelClicked()
{
    close();
}
