// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Unit12.h"

#include "game/Unit2.h"
#include "platform/FileOps.h"
#include "platform/HandlerGuard.h"
#include "platform/MessageBox.h"
#include "session/SessionLog.h"
#include "session/SessionReset.h"

TForm12 *Form12 = nullptr;

namespace {

// Adds the closing block to the log and copies the log to `fileName`. If either step fails
// the log is cut back to what it held before, so that a retry under another name saves one
// closing block and not two; the copy itself leaves no partial file under `fileName`.
void saveLogAs(const QString &fileName)
{
    const qint64 sizeBefore = FileSizeOf(SessionLog::kFileName);
    try {
        SessionLog::AppendClosingBlock();
        CopyLogFile(SessionLog::kFileName, fileName);
    } catch (...) {
        TruncateFile(SessionLog::kFileName, sizeBefore);
        throw;
    }
}

} // namespace

TForm12::TForm12() : TForm(QStringLiteral("Save session..."), BorderStyle::Dialog, QSize(230, 109))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 225, 105), 1);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 52, 10 },
                        QStringLiteral("Sessionname:"));
    Edit1 = makeEditBox(Panel1, QStringLiteral("Edit1"), { 50, 29, 121, 21 }, 10);
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 29, 66, 75, 25 },
                         QStringLiteral("Save"));
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), { 119, 66, 75, 25 },
                         QStringLiteral("Cancle"));
    setDefaultButton(Button1);

    connectGuarded(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
}

void TForm12::Button1Click()
{
    const QString sessionName = Edit1->text();
    const QString fileName = sessionName + QStringLiteral(".txt");
    if (FileExists(fileName)) {
        ShowMessage(QStringLiteral("Session ") + sessionName
                    + QStringLiteral(" exists. Please find another name, or delete old session."));
        return;
    }
    saveLogAs(fileName);
    Form2->Label23->setCaption(QString());
    ResetSession();
    Close();
    GoOnAfterSession();
}

void TForm12::Button2Click()
{
    Close();
}

void CopyLogFile(const QString &source, const QString &destination)
{
    CopyFileThroughMemory(source, destination);
}
