// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QLineEdit>
#include <QPushButton>

class BevelPanel;
class FittedLabel;

// The name window: names the player and starts a clean session.
class NameWindow : public ProgramWindow
{
    Q_OBJECT

public:
    NameWindow();

signals:
    // Ok with a name: the player is named while the window is still open, then, once it has
    // closed, a clean session is asked for.
    void playerNamed(const QString &playerName);
    void sessionStartRequested();
    // Cancel: the game window closes, the start screen returns and the totals start again.
    void cancelled();

private slots:
    void onOkClicked();
    void onCancelClicked();

private:
    BevelPanel *background;
    FittedLabel *promptLabel;
    QLineEdit *nameEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;
};
