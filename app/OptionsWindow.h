// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ProgramWindow.h"

#include <QPushButton>

class BevelPanel;
class GameModel;

// The options window: new session, minimise, quick help.
class OptionsWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit OptionsWindow(GameModel &model);

signals:
    // New session: the save question is to be asked.
    void newSessionRequested();

private slots:
    void onNewSessionClicked();
    void onMinimizeClicked();
    void onHelpClicked();
    void onCancelClicked();

private:
    BevelPanel *background;
    QPushButton *newSessionButton;
    QPushButton *minimizeButton;
    QPushButton *helpButton;
    QPushButton *cancelButton;

    GameModel &m_model;
};
