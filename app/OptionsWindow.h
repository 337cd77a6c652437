// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QPushButton>

class BevelPanel;
class GameModel;
class Launcher;

// The options window: new session, minimise, quick help.
class OptionsWindow : public ProgramWindow
{
    Q_OBJECT

public:
    // Help opens the quick help through `launcher`.
    OptionsWindow(GameModel &model, Launcher &launcher);

signals:
    // New session: the save question is to be asked.
    void newSessionRequested();
    // Minimize: the program's windows are to be minimised.
    void minimizeRequested();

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
    Launcher &m_launcher;
};
