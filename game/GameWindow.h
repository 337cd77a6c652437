// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QPushButton>
#include <array>

class BevelPanel;
class FittedLabel;
class GameModel;
class GlyphButton;
class PictureView;

// The game window: five cards, a group of five guess buttons under each, the spread number,
// the player's name and the two scores, all shown from the game model.
class GameWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit GameWindow(GameModel &model);

signals:
    void optionsRequested();
    // Exit: the session ends and the save question follows.
    void sessionEndRequested();

private slots:
    void onRevealClicked();
    void onNewSpreadClicked();
    void onOptionsClicked();
    void onExitClicked();

private:
    void buildCards();
    void buildScoreboard();
    void buildButtons();
    void onGuessClicked(int card, int code);
    void showModel();

    struct Card
    {
        BevelPanel *panel;
        PictureView *image;
        FittedLabel *guessHeading; // "Guess:"
        FittedLabel *guessLabel;
        std::array<GlyphButton *, 5> guessButtons; // Square to Star
    };
    std::array<Card, 5> cards; // card 1 leftmost

    BevelPanel *background;
    FittedLabel *spreadHeading;
    FittedLabel *spreadNumberLabel;
    FittedLabel *nameHeading;
    FittedLabel *playerNameLabel;
    FittedLabel *spreadScoreHeading;
    FittedLabel *spreadScoreLabel;
    FittedLabel *overallScoreHeading;
    FittedLabel *overallScoreLabel;
    QPushButton *optionsButton;
    QPushButton *revealButton;
    QPushButton *newSpreadButton;
    QPushButton *exitButton;

    GameModel &m_model;
};
