// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit5.h"

#include "game/Unit2.h"
#include "platform/Application.h"
#include "platform/HandlerGuard.h"
#include "platform/Launcher.h"
#include "session/Unit11.h"

// Lays out four buttons from a table and connects each to its handler. A new session is prepared
// by changing state that other forms share: a flag here and two buttons on Form2. The other
// handlers minimise the application, open the help text or just close the form.
TForm5 *Form5 = nullptr;

TForm5::TForm5() : TForm(QStringLiteral("Options"), BorderStyle::Dialog, QSize(161, 158))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 157, 153), 2);

    struct Row
    {
        QPushButton *TForm5::*member;
        const char *name;
        int top;
        const char *caption;
        void (TForm5::*handler)();
    };
    // One column of buttons, each 75 x 25 at left 42.
    const Row rows[] = {
        { &TForm5::Button5, "Button5", 12, "New session", &TForm5::Button5Click },
        { &TForm5::Button2, "Button2", 46, "Minimize", &TForm5::Button2Click },
        { &TForm5::Button1, "Button1", 80, "Help", &TForm5::Button1Click },
        { &TForm5::Button4, "Button4", 116, "Cancle", &TForm5::Button4Click },
    };
    for (const Row &row : rows) {
        QPushButton *button =
                makeButton(Panel1, QString::fromLatin1(row.name), QRect(42, row.top, 75, 25),
                           QString::fromLatin1(row.caption));
        // The member pointer ties the row to its field, so each row must pair the field with the
        // handler of the same button.
        this->*row.member = button;
        connectGuarded(button, &QPushButton::clicked, this, row.handler);
    }
}

void TForm5::Button5Click()
{
    Form11->Show();
    // The flag only records the request; nothing in this class resets it to 0.
    NewSessionPending = 1;
    // These buttons belong to Form2; its Button5 is not the one that was clicked here.
    Form2->Button3->setEnabled(true);
    Form2->Button5->setEnabled(false);
    Close();
}

void TForm5::Button2Click()
{
    // The form closes first, so it is already gone when the application is minimised.
    Close();
    Application::minimize();
}

void TForm5::Button1Click()
{
    Launcher::openInTextEditor(QStringLiteral("QuickHelp.txt"));
}

void TForm5::Button4Click()
{
    Close();
}
