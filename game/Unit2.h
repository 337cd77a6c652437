// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPushButton>
#include <array>
#include <cstdint>

// The game window: five cards, a group of five guess buttons under each, the scores.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    TForm2();
    void FormCreate() override;

    // The designer-named groups, card 1 first.
    std::array<TImage *, 5> cardImages() const;
    std::array<TLabel *, 5> guessLabels() const;
    std::array<TBitBtn *, 25> guessButtons() const;
    // The guess button of card 1 to 5 for the symbol of code 0 to 4.
    TBitBtn *guessButton(int card, int code) const;

    std::int32_t HitsTotal = 0;
    std::int32_t CardsTotal = 0;

    TPanel *Panel1;
    TPanel *Panel2;
    TPanel *Panel3;
    TPanel *Panel4;
    TPanel *Panel5;
    TPanel *Panel6;
    // Card images, card 1 leftmost.
    TImage *Image1;
    TImage *Image2;
    TImage *Image3;
    TImage *Image4;
    TImage *Image5;
    // "Guess:" labels, then the guess labels of cards 1 to 5.
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label9;
    TLabel *Label10;
    TLabel *Label11;
    TLabel *Label12;
    TLabel *Label13;
    TLabel *Label6; // "Session spread:"
    TLabel *Label7; // spread number
    TLabel *Label8; // "Name:"
    TLabel *Label23; // player name
    TLabel *Label14; // "This spread:"
    TLabel *Label16; // spread score
    TLabel *Label15; // "Session overall:"
    TLabel *Label17; // overall score
    QPushButton *Button6; // Options
    QPushButton *Button3; // Reveal cards
    QPushButton *Button5; // New spread
    QPushButton *Button1; // Exit
    // Guess buttons: card k has BitBtn(5k-4) to BitBtn(5k), Square to Star.
    TBitBtn *BitBtn1;
    TBitBtn *BitBtn2;
    TBitBtn *BitBtn3;
    TBitBtn *BitBtn4;
    TBitBtn *BitBtn5;
    TBitBtn *BitBtn6;
    TBitBtn *BitBtn7;
    TBitBtn *BitBtn8;
    TBitBtn *BitBtn9;
    TBitBtn *BitBtn10;
    TBitBtn *BitBtn11;
    TBitBtn *BitBtn12;
    TBitBtn *BitBtn13;
    TBitBtn *BitBtn14;
    TBitBtn *BitBtn15;
    TBitBtn *BitBtn16;
    TBitBtn *BitBtn17;
    TBitBtn *BitBtn18;
    TBitBtn *BitBtn19;
    TBitBtn *BitBtn20;
    TBitBtn *BitBtn21;
    TBitBtn *BitBtn22;
    TBitBtn *BitBtn23;
    TBitBtn *BitBtn24;
    TBitBtn *BitBtn25;

private slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void BitBtn21Click();
    void BitBtn22Click();
    void BitBtn23Click();
    void BitBtn24Click();
    void BitBtn25Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button1Click();

private:
    void setGuess(int card, int code);
};

extern TForm2 *Form2;
