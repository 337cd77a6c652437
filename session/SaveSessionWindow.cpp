// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SaveSessionWindow.h"

#include "game/GameModel.h"
#include "platform/runtime/FileOps.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/MessageBox.h"
#include "session/SessionLog.h"

namespace {

// Adds the closing block to the log and copies the log to `fileName`. If either step fails
// the log is cut back to what it held before, so that a retry under another name saves one
// closing block and not two; the copy itself leaves no partial file under `fileName`.
void saveLogAs(const GameModel &game, const QString &fileName)
{
    const qint64 sizeBefore = fileSize(SessionLog::kFileName);
    try {
        SessionLog::appendClosingBlock(game);
        SessionLog::copyTo(fileName);
    } catch (...) {
        truncateFile(SessionLog::kFileName, sizeBefore);
        throw;
    }
}

} // namespace

SaveSessionWindow::SaveSessionWindow(GameModel &model)
    : ProgramWindow(QStringLiteral("Save session..."), BorderStyle::Dialog, QSize(230, 109)),
      m_model(model)
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 225, 105), 1);
    promptLabel = new FittedLabel(background, QStringLiteral("promptLabel"), { 52, 10 },
                                  QStringLiteral("Sessionname:"));
    sessionNameEdit =
            makeEditBox(background, QStringLiteral("sessionNameEdit"), { 50, 29, 121, 21 }, 10);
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
    const QString fileName = sessionName + QStringLiteral(".txt");
    if (fileExists(fileName)) {
        showMessage(QStringLiteral("Session ") + sessionName
                    + QStringLiteral(" exists. Please find another name, or delete old session."));
        return;
    }
    saveLogAs(m_model, fileName);
    m_model.setPlayerName(QString());
    m_model.resetSession();
    close();
    emit saved();
}

void SaveSessionWindow::onCancelClicked()
{
    close();
}
