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

    struct Card
    {
        BevelPanel *panel;
        PictureView *image;
        FittedLabel *guessHeading; // "Guess:"
        FittedLabel *guessLabel;
        std::array<GlyphButton *, 5> guessButtons; // Square to Star
    };
    std::array<Card, 5> cards; // card 1 leftmost
    // The guess button of card 1 to 5 for a symbol code 0 to 4.
    GlyphButton *guessButton(int card, int code) const;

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

    GameModel &m_model;
};
