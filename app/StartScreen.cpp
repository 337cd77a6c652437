// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartScreen.h"

#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/PictureView.h"

// Stacks plain words and their lit twins over a background picture and switches the twins on and
// off as the pointer or the keyboard focus moves. A plain word reacts to movement by showing its
// twin, the twin takes the press, and movement over the background hides all the twins again.
// Presses on "Test & Train" and "About" leave as signals, so this window knows nothing of the
// others, while "Exit" closes the window itself. The keyboard takes the same handlers as the
// mouse, so both paths share one state: which twins are visible.
StartScreen::StartScreen()
    : ProgramWindow(QStringLiteral("Clairdeck 1.0"), BorderStyle::None, QSize(515, 356))
{
    background = new BevelPanel(this, QStringLiteral("background"), QRect(2, 2, 511, 351), 3);
    // Later pictures lie on top: each lit twin covers its plain word.
    const struct
    {
        PictureView *StartScreen::*view;
        const char *name;
        QRect geometry;
        bool autoSize;
        const char *picture;
        const char *description;
    } pictures[] = {
        // clang-format off
        // control                     role name        left, top, width, height  auto-size  picture                spoken
        { &StartScreen::artwork,       "artwork",       {   7,   5, 500, 340 },   false,     "start_background",    "Clairdeck" },
        { &StartScreen::testTrainWord, "testTrainWord", { 192, 121, 116,  30 },   false,     "start_testtrain",     "Test & Train" },
        { &StartScreen::aboutWord,     "aboutWord",     { 118, 187,  53,  27 },   true,      "start_about",         "About" },
        { &StartScreen::exitWord,      "exitWord",      { 318, 183,  49,  27 },   true,      "start_exit",          "Exit" },
        { &StartScreen::testTrainLit,  "testTrainLit",  { 174, 117, 146,  41 },   true,      "start_testtrain_lit", "Test & Train" },
        { &StartScreen::aboutLit,      "aboutLit",      {  74, 183, 137,  36 },   true,      "start_about_lit",     "About" },
        { &StartScreen::exitLit,       "exitLit",       { 276, 179, 128,  41 },   true,      "start_exit_lit",      "Exit" },
        // clang-format on
    };
    // Creation order sets the stacking, since Qt puts a new child widget above its older siblings.
    // The artwork must therefore stay the first row and the lit twins must follow the plain words.
    for (const auto &row : pictures)
        this->*row.view = new PictureView(background, QString::fromLatin1(row.name), row.geometry,
                                          row.autoSize);
    for (const auto &row : pictures)
        (this->*row.view)
                ->setPicture(loadPicture(QString::fromLatin1(row.picture)),
                             QString::fromLatin1(row.description));
    // The twins start hidden, otherwise all three words would look lit and would cover the plain
    // words that wait for the pointer.
    testTrainLit->hide();
    aboutLit->hide();
    exitLit->hide();

    // Only the artwork's movement clears the lights. By the table the lit "Test & Train" spans x
    // 174 to 320 and y 117 to 158, around the plain word's 192 to 308 and 121 to 151, so a pointer
    // that lit the word is then over the twin, and the light stays until it reaches the artwork.
    connectGuarded(artwork, &PictureView::mouseMoved, this, &StartScreen::onArtworkMouseMoved);
    connectGuarded(testTrainWord, &PictureView::mouseMoved, this,
                   &StartScreen::onTestTrainMouseMoved);
    connectGuarded(aboutWord, &PictureView::mouseMoved, this, &StartScreen::onAboutMouseMoved);
    connectGuarded(exitWord, &PictureView::mouseMoved, this, &StartScreen::onExitMouseMoved);
    // Mouse presses are connected on the twins alone, because a word is covered by its twin once
    // the pointer has moved over it.
    connectGuarded(testTrainLit, &PictureView::mousePressed, this,
                   &StartScreen::onTestTrainPressed);
    connectGuarded(aboutLit, &PictureView::mousePressed, this, &StartScreen::onAboutPressed);
    connectGuarded(exitLit, &PictureView::mousePressed, this, &StartScreen::onExitPressed);

    // For the keyboard and screen readers the plain words are the buttons. Reaching one by
    // Tab lights it as the mouse would, coming from the background; Space or Enter presses
    // its lit twin. Focus starts on "Test & Train" without lighting it.
    for (PictureView *word : { testTrainWord, aboutWord, exitWord })
        word->actAsButton();
    setTabOrder(testTrainWord, aboutWord);
    setTabOrder(aboutWord, exitWord);
    testTrainWord->setFocus();
    const struct
    {
        PictureView *word;
        void (StartScreen::*light)();
        void (StartScreen::*press)();
    } keyboardWords[] = {
        { testTrainWord, &StartScreen::onTestTrainMouseMoved, &StartScreen::onTestTrainPressed },
        { aboutWord, &StartScreen::onAboutMouseMoved, &StartScreen::onAboutPressed },
        { exitWord, &StartScreen::onExitMouseMoved, &StartScreen::onExitPressed },
    };
    for (const auto &row : keyboardWords) {
        // Qt runs slots in the order they were connected, so the lights are cleared first and the
        // focused word is lit second. The other way round, the word just lit would be hidden at
        // once.
        connectGuarded(row.word, &PictureView::focusedByKeyboard, this,
                       &StartScreen::onArtworkMouseMoved);
        connectGuarded(row.word, &PictureView::focusedByKeyboard, this, row.light);
        connectGuarded(row.word, &PictureView::pressed, this, row.press);
    }
}

void StartScreen::onArtworkMouseMoved()
{
    testTrainLit->hide();
    aboutLit->hide();
    exitLit->hide();
}

void StartScreen::onTestTrainMouseMoved()
{
    testTrainLit->show();
}

void StartScreen::onAboutMouseMoved()
{
    aboutLit->show();
}

void StartScreen::onExitMouseMoved()
{
    exitLit->show();
}

void StartScreen::onTestTrainPressed()
{
    // With a direct connection the listeners run inside the emit, so the next windows are asked
    // for before this one disappears.
    emit playRequested();
    testTrainLit->hide();
    hide();
}

void StartScreen::onAboutPressed()
{
    emit aboutRequested();
    // The light is put out by hand, as the pointer may go straight to another window without
    // crossing the artwork.
    aboutLit->hide();
}

void StartScreen::onExitPressed()
{
    close();
}
