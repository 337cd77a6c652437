// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QLineEdit>
#include <QPushButton>

class BevelPanel;
class FittedLabel;
class GameModel;

// The name window: names the player and starts a clean session.
class NameWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit NameWindow(GameModel &model);

    BevelPanel *background;
    FittedLabel *promptLabel;
    QLineEdit *nameEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;

signals:
    // Cancel: the game window closes and the start screen returns.
    void cancelled();

private slots:
    void onOkClicked();
    void onCancelClicked();

private:
    GameModel &m_model;
};
