// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameDriver.h"

#include "app/Unit1.h"
#include "game/Symbols.h"
#include "game/Unit2.h"

#include <QtTest>

namespace GameDriver {

TBitBtn *guessButton(int card, int code)
{
    return Form2->guessButton(card, code);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

std::array<int, 5> dealtCards()
{
    return { Form1->Card1, Form1->Card2, Form1->Card3, Form1->Card4, Form1->Card5 };
}

void setDealtCards(const std::array<int, 5> &codes)
{
    Form1->Card1 = codes[0];
    Form1->Card2 = codes[1];
    Form1->Card3 = codes[2];
    Form1->Card4 = codes[3];
    Form1->Card5 = codes[4];
}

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
    for (int k = 0; k < 5; ++k)
        click(guessButton(k + 1, codes[k]));
}

QStringList guessCaptions()
{
    QStringList captions;
    for (const TLabel *label : Form2->guessLabels())
        captions << label->caption();
    return captions;
}

QList<SeenBox> reveal()
{
    return answerMessageBoxes([] { click(Form2->Button3); });
}

const QPixmap &storeFace(int code)
{
    return Symbols::faceImage(code).picture();
}

bool showsDealtFaces()
{
    const auto cards = dealtCards();
    const auto images = Form2->cardImages();
    for (int k = 0; k < 5; ++k)
        if (images[k]->picture().toImage() != storeFace(cards[k]).toImage())
            return false;
    return true;
}

bool showsBacks()
{
    for (TImage *image : Form2->cardImages())
        if (image->picture().toImage() != Symbols::cardBackImage().picture().toImage())
            return false;
    return true;
}

} // namespace GameDriver
