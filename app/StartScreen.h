// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

class BevelPanel;
class PictureView;

// The start screen and main window: three script words that light up under the mouse and
// act as buttons.
class StartScreen : public ProgramWindow
{
    Q_OBJECT

public:
    StartScreen();

signals:
    // "Test & Train": the game window and the name window are to be shown.
    void playRequested();
    void aboutRequested();

private slots:
    void onArtworkMouseMoved();
    void onTestTrainMouseMoved();
    void onAboutMouseMoved();
    void onExitMouseMoved();
    void onTestTrainPressed();
    void onAboutPressed();
    void onExitPressed();

private:
    BevelPanel *background;
    PictureView *artwork;
    // The plain words, and their lit twins that cover them when the mouse comes over.
    PictureView *testTrainWord;
    PictureView *aboutWord;
    PictureView *exitWord;
    PictureView *testTrainLit;
    PictureView *aboutLit;
    PictureView *exitLit;
};
