// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OptionsWindow.h"

#include "game/GameModel.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/runtime/Launcher.h"

// Builds a column of four buttons from a table and turns each click into a signal, a call on the
// game model or a call on the launcher. A new session and minimising are only requested here by
// signal; whoever is connected carries them out. Three of the handlers close the window, while the
// help handler leaves it open.
OptionsWindow::OptionsWindow(GameModel &model, Launcher &launcher)
    : ProgramWindow(QStringLiteral("Options"), BorderStyle::Dialog, QSize(161, 158)),
      m_model(model),
      m_launcher(launcher)
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 157, 153), 2);
    // One column of buttons, each 75 x 25 at left 42.
    const struct
    {
        QPushButton *OptionsWindow::*button;
        const char *name;
        int top;
        const char *caption;
        void (OptionsWindow::*handler)();
    } rows[] = {
        // clang-format off
        // control                          role name           top  caption        handler
        { &OptionsWindow::newSessionButton, "newSessionButton",  12, "New session", &OptionsWindow::onNewSessionClicked },
        { &OptionsWindow::minimizeButton,   "minimizeButton",    46, "Minimize",    &OptionsWindow::onMinimizeClicked },
        { &OptionsWindow::helpButton,       "helpButton",        80, "Help",        &OptionsWindow::onHelpClicked },
        { &OptionsWindow::cancelButton,     "cancelButton",     116, "Cancle",      &OptionsWindow::onCancelClicked },
        // clang-format on
    };
    for (const auto &row : rows) {
        // The row at top 46 gives the rectangle (42, 46, 75, 25), which ends at 71 and leaves 9
        // pixels before the next button at 80.
        QPushButton *button = this->*row.button =
                makeButton(background, QString::fromLatin1(row.name), QRect(42, row.top, 75, 25),
                           QString::fromLatin1(row.caption));
        connectGuarded(button, &QPushButton::clicked, this, row.handler);
    }
}

void OptionsWindow::onNewSessionClicked()
{
    emit newSessionRequested();
    m_model.startGuessing();
    close();
}

void OptionsWindow::onMinimizeClicked()
{
    // Closed before the request goes out, because WindowSet::minimizeAll gathers the windows that
    // are visible at that moment.
    close();
    emit minimizeRequested();
}

void OptionsWindow::onHelpClicked()
{
    m_launcher.openInTextEditor(QStringLiteral("QuickHelp.txt"));
}

void OptionsWindow::onCancelClicked()
{
    close();
}
