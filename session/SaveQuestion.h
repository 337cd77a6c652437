// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QPushButton>

class BevelPanel;
class FittedLabel;

// The save question, asked when a session ends.
class SaveQuestion : public ProgramWindow
{
    Q_OBJECT

public:
    SaveQuestion();

signals:
    // Yes: the session-name window follows.
    void saveChosen();
    // No: the player goes on without saving; nothing is reset here, the name window's Ok
    // starts the next session afresh.
    void discardChosen();

private slots:
    void onYesClicked();
    void onNoClicked();

private:
    BevelPanel *background;
    FittedLabel *questionLabel;
    QPushButton *yesButton;
    QPushButton *noButton;
};
