// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Unit4.h"

#include "app/Unit1.h"
#include "game/Symbols.h"
#include "game/Unit2.h"
#include "platform/Conversions.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <array>

namespace {

std::array<std::int32_t *, 5> dealtCards()
{
    return { &Form1->Card1, &Form1->Card2, &Form1->Card3, &Form1->Card4, &Form1->Card5 };
}

const std::array<QString, 5> kMissingGuessMessages = {
    QStringLiteral("Please enter guess for first card."),
    QStringLiteral("Please enter guess for second card."),
    QStringLiteral("Please enter guess for third card."),
    QStringLiteral("Please enter guess for fourth card."),
    QStringLiteral("Please enter guess for fifth card.")
};

// "Reveal cards" off, "New spread" on: only a new spread can follow.
void leadOnToNewSpread()
{
    Form2->Button3->setEnabled(false);
    Form2->Button5->setEnabled(true);
}

QString percentText(std::int32_t percent)
{
    return IntToStr(percent) + QStringLiteral(" %");
}

} // namespace

void DealSpread()
{
    Form1->SpreadNo = wrappingAdd(Form1->SpreadNo, 1);
    Form2->Label7->setCaption(IntToStr(Form1->SpreadNo));
    Form1->SpreadScored = false;
    // Reseeding at every deal, so two deals in the same millisecond give the same spread.
    Random::randomize();
    for (std::int32_t *card : dealtCards())
        *card = Random::next(Symbols::kCount);
}

void ShowCards()
{
    const auto cards = dealtCards();
    const auto images = Form2->cardImages();
    for (size_t k = 0; k < cards.size(); ++k) {
        const std::int32_t code = *cards[k];
        if (code >= 0 && code < Symbols::kCount)
            images[k]->assign(Symbols::faceImage(code));
    }
}

void TurnCardsFaceDown()
{
    for (TImage *image : Form2->cardImages())
        image->assign(Symbols::cardBackImage());
}

bool RevealSpread()
{
    // Exit and New session give "Reveal cards" back while a scored spread still lies face up;
    // pressing it then leads on to a new spread, as a reveal does, and counts nothing again.
    if (Form1->SpreadScored) {
        leadOnToNewSpread();
        return false;
    }
    const auto labels = Form2->guessLabels();
    for (size_t k = 0; k < labels.size(); ++k) {
        if (labels[k]->caption() == Symbols::kNoGuess) {
            ShowMessage(kMissingGuessMessages[k]);
            return false;
        }
    }

    const auto cards = dealtCards();
    std::int32_t hits = 0;
    for (size_t k = 0; k < labels.size(); ++k)
        if (Symbols::codeOfName(labels[k]->caption()) == *cards[k])
            ++hits;

    Form2->Label16->setCaption(percentText(hits * 20));
    Form2->CardsTotal = wrappingMul(Form1->SpreadNo, 5);
    Form2->HitsTotal = wrappingAdd(Form2->HitsTotal, hits);
    // Multiplication first, remainder dropped: 7 hits in 15 cards give 46.
    Form1->OverallPercent = IntDiv(wrappingMul(Form2->HitsTotal, 100), Form2->CardsTotal);
    Form2->Label17->setCaption(percentText(Form1->OverallPercent));
    Form1->SpreadScored = true;
    leadOnToNewSpread();
    ShowCards();
    return true;
}
