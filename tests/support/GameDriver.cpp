// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameDriver.h"

#include "game/CardPictures.h"
#include "game/GameModel.h"
#include "game/GameWindow.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/PictureView.h"
#include "support/WindowControls.h"

#include <QtTest>

namespace GameDriver {

// Plays the game window for tests: reads or sets the dealt cards in the model, presses the
// window's own buttons and compares the pictures shown with the stored ones. The guesses are
// worked out from the cards dealt at that moment, so setDealtCards has to come before
// guessWithHits, and reveal after it.
GlyphButton *guessButton(int card, int code)
{
    return ::guessButton(gameWindow(), card, code);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

std::array<int, 5> dealtCards()
{
    const auto &cards = game().cards();
    return { cards[0], cards[1], cards[2], cards[3], cards[4] };
}

void setDealtCards(const std::array<int, 5> &codes)
{
    game().setCards({ codes[0], codes[1], codes[2], codes[3], codes[4] });
}

// Keeps the first cards right and moves the rest on to the next code, 4 going back to 0. Dealt 0,
// 4, 2, 3, 1 with 3 hits gives 0, 4, 2, 4, 2.
std::array<int, 5> guessesWithHits(int hits)
{
    std::array<int, 5> codes = dealtCards();
    for (int k = hits; k < 5; ++k)
        codes[k] = (codes[k] + 1) % 5;
    return codes;
}

void guessWithHits(int hits)
{
    const auto codes = guessesWithHits(hits);
    // The array counts from 0, the window's cards from 1.
    for (int k = 0; k < 5; ++k)
        click(guessButton(k + 1, codes[k]));
}

QStringList guessCaptions()
{
    QStringList captions;
    for (int card = 1; card <= 5; ++card)
        captions << guessLabel(gameWindow(), card)->caption();
    return captions;
}

QList<SeenBox> reveal()
{
    return answerMessageBoxes([] { click(button(gameWindow(), "revealButton")); });
}

const QPixmap &storeFace(int code)
{
    return CardPictures::face(code).picture.pixmap();
}

bool showsDealtFaces()
{
    const auto cards = dealtCards();
    // The images are compared by content, so a copy of the stored picture matches too.
    for (int k = 0; k < 5; ++k)
        if (cardImage(gameWindow(), k + 1)->picture().toImage() != storeFace(cards[k]).toImage())
            return false;
    return true;
}

bool showsBacks()
{
    const QImage back = CardPictures::back().picture.pixmap().toImage();
    for (int card = 1; card <= 5; ++card)
        if (cardImage(gameWindow(), card)->picture().toImage() != back)
            return false;
    return true;
}

} // namespace GameDriver
