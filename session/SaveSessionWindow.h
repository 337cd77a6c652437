// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QLineEdit>
#include <QPushButton>

class BevelPanel;
class FittedLabel;
class GameModel;

// The session-name window: saves the session under a name and starts the next one.
class SaveSessionWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit SaveSessionWindow(GameModel &model);

    BevelPanel *background;
    FittedLabel *promptLabel;
    QLineEdit *sessionNameEdit; // at most 10 characters
    QPushButton *saveButton;
    QPushButton *cancelButton;

signals:
    // The session is saved and reset; the player goes on.
    void saved();

private slots:
    void onSaveClicked();
    void onCancelClicked();

private:
    GameModel &m_model;
};
