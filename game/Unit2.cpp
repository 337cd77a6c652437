// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Unit2.h"

#include "app/Unit1.h"
#include "app/Unit5.h"
#include "game/Symbols.h"
#include "game/Unit4.h"
#include "platform/HandlerGuard.h"
#include "platform/Look.h"
#include "platform/Pictures.h"
#include "session/SessionLog.h"
#include "session/Unit11.h"

#include <QPixmap>

// Builds the game window from tables of pointers to its controls and handles its clicks. The guess
// labels carry the guesses: a guess button writes its symbol's name into its card's label, and
// "New spread" puts them back to "None". The constructor makes and connects the controls without
// dealing; FormCreate() must follow to start the log and deal the first spread. Form2 itself is
// null until set from outside the constructor.
TForm2 *Form2 = nullptr;

namespace {

// A designer-named control of the game window.
template<class Control>
struct Member
{
    // A pointer to a member, not to a control, so the tables can be constant and exist before any
    // window does.
    Control *TForm2::*pointer;
    const char *name;
};

// Ties a card's position to its controls. The panel numbers do not follow the cards, Panel4 being
// card 1, so code should go through this table and not count on the names.
struct CardLayout
{
    Member<TPanel> panel;
    int panelLeft;
    Member<TImage> image;
    Member<TLabel> guessWordLabel;
    QPoint guessWordAt;
    Member<TLabel> guessLabel;
    QPoint guessAt;
    // Place of the Square button; the other four add their kDieOffsets entry to it.
    QPoint firstButtonAt;
};

// Card 1 leftmost: panel and its left edge, card image; "Guess:" label, guess label and where
// they stand; where the card's first guess button stands.
// clang-format off
const CardLayout kCards[5] = {
    { { &TForm2::Panel4, "Panel4" }, 52, { &TForm2::Image1, "Image1" },
      { &TForm2::Label1, "Label1" }, { 54, 266 }, { &TForm2::Label9, "Label9" }, { 96, 266 },
      { 56, 298 } },
    { { &TForm2::Panel2, "Panel2" }, 194, { &TForm2::Image2, "Image2" },
      { &TForm2::Label2, "Label2" }, { 196, 268 }, { &TForm2::Label10, "Label10" }, { 248, 268 },
      { 198, 296 } },
    { { &TForm2::Panel3, "Panel3" }, 334, { &TForm2::Image3, "Image3" },
      { &TForm2::Label3, "Label3" }, { 344, 266 }, { &TForm2::Label11, "Label11" }, { 394, 266 },
      { 344, 294 } },
    { { &TForm2::Panel5, "Panel5" }, 482, { &TForm2::Image4, "Image4" },
      { &TForm2::Label4, "Label4" }, { 486, 266 }, { &TForm2::Label12, "Label12" }, { 536, 266 },
      { 490, 292 } },
    { { &TForm2::Panel6, "Panel6" }, 628, { &TForm2::Image5, "Image5" },
      { &TForm2::Label5, "Label5" }, { 632, 264 }, { &TForm2::Label13, "Label13" }, { 686, 264 },
      { 634, 290 } },
};
// clang-format on

// Guess button n is "BitBtn<n>": card k has BitBtn(5k-4) to BitBtn(5k), Square to Star.
TBitBtn *TForm2::*const kGuessButtons[25] = {
    &TForm2::BitBtn1,  &TForm2::BitBtn2,  &TForm2::BitBtn3,  &TForm2::BitBtn4,  &TForm2::BitBtn5,
    &TForm2::BitBtn6,  &TForm2::BitBtn7,  &TForm2::BitBtn8,  &TForm2::BitBtn9,  &TForm2::BitBtn10,
    &TForm2::BitBtn11, &TForm2::BitBtn12, &TForm2::BitBtn13, &TForm2::BitBtn14, &TForm2::BitBtn15,
    &TForm2::BitBtn16, &TForm2::BitBtn17, &TForm2::BitBtn18, &TForm2::BitBtn19, &TForm2::BitBtn20,
    &TForm2::BitBtn21, &TForm2::BitBtn22, &TForm2::BitBtn23, &TForm2::BitBtn24, &TForm2::BitBtn25,
};

// A card's five guess buttons stand like the spots of a die, Square to Star.
const QPoint kDieOffsets[5] = { { 0, 0 }, { 57, 0 }, { 29, 50 }, { 0, 100 }, { 57, 100 } };
// In symbol code order, like Symbols::kNames. The constructor puts "glyph_" in front to get the
// picture's name.
const char *const kGlyphs[5] = { "square", "circle", "cross", "waves", "star" };

QString name(const char *designerName)
{
    return QString::fromLatin1(designerName);
}

// Made on call, so no font is created during static initialisation.
QFont headingFont()
{
    return programFont(QStringLiteral("Times New Roman"), 24);
}

QFont scoreFont()
{
    return programFont(QStringLiteral("Times New Roman"), 21);
}

} // namespace

// Creates parents before children and guess buttons before the tab order that links them. The
// click handlers use the pointers filled in here.
TForm2::TForm2() : TForm(QStringLiteral("Clairdeck 1.0..."), BorderStyle::None, QSize(804, 585))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 800, 581), 3);

    // Loaded once and shown on the five cards.
    const Picture cardBack = loadPicture(QStringLiteral("card_back"));
    for (int k = 0; k < 5; ++k) {
        const CardLayout &card = kCards[k];
        // Fills the window's member and a local in one statement; the local then serves as the
        // image's parent.
        TPanel *panel = this->*card.panel.pointer =
                new TPanel(Panel1, name(card.panel.name), QRect(card.panelLeft, 86, 123, 169), 1);
        TImage *image = this->*card.image.pointer =
                new TImage(panel, name(card.image.name), QRect(5, 6, 112, 157), true);
        image->setAccessibleLabel(QStringLiteral("Card %1").arg(k + 1));
        // The picture store does not exist yet; its back is described the same way.
        image->setPicture(cardBack, QStringLiteral("face down"));
        // Both labels are children of Panel1, since they stand below the card's panel, which ends
        // at 86 + 169 = 255.
        this->*card.guessWordLabel.pointer = new TLabel(Panel1, name(card.guessWordLabel.name),
                                                        card.guessWordAt, QStringLiteral("Guess:"));
        this->*card.guessLabel.pointer =
                new TLabel(Panel1, name(card.guessLabel.name), card.guessAt, Symbols::kNoGuess);
    }
    using Handler = void (TForm2::*)();
    // Entry n must belong to entry n of kGuessButtons; a shifted row would record a guess for the
    // wrong card or symbol.
    const Handler clicks[25] = {
        &TForm2::BitBtn1Click,  &TForm2::BitBtn2Click,  &TForm2::BitBtn3Click,
        &TForm2::BitBtn4Click,  &TForm2::BitBtn5Click,  &TForm2::BitBtn6Click,
        &TForm2::BitBtn7Click,  &TForm2::BitBtn8Click,  &TForm2::BitBtn9Click,
        &TForm2::BitBtn10Click, &TForm2::BitBtn11Click, &TForm2::BitBtn12Click,
        &TForm2::BitBtn13Click, &TForm2::BitBtn14Click, &TForm2::BitBtn15Click,
        &TForm2::BitBtn16Click, &TForm2::BitBtn17Click, &TForm2::BitBtn18Click,
        &TForm2::BitBtn19Click, &TForm2::BitBtn20Click, &TForm2::BitBtn21Click,
        &TForm2::BitBtn22Click, &TForm2::BitBtn23Click, &TForm2::BitBtn24Click,
        &TForm2::BitBtn25Click,
    };
    // Splits the running number into card and symbol: n = 7 gives k = 1 and j = 2, so BitBtn8 is
    // card 2's Cross, at 198 + 29 = 227, 296 + 50 = 346.
    for (int n = 0; n < 25; ++n) {
        const int k = n / 5, j = n % 5;
        const Picture glyph = loadPicture(QStringLiteral("glyph_") + name(kGlyphs[j]));
        TBitBtn *button = this->*kGuessButtons[n] =
                new TBitBtn(Panel1, QStringLiteral("BitBtn%1").arg(n + 1),
                            QRect(kCards[k].firstButtonAt + kDieOffsets[j], QSize(46, 43)), glyph);
        // The button shows a picture without text, so a screen reader depends on this name, such
        // as "Cross, card 2".
        button->setAccessibleName(QStringLiteral("%1, card %2")
                                          .arg(Symbols::kNames[static_cast<size_t>(j)])
                                          .arg(k + 1));
        if (k == 0)
            setHint(button, QStringLiteral("Guess card by pressing one of those buttons."));
        // Each button follows the one made before it, so tabbing runs through a card's symbols and
        // then on to the next card.
        if (n > 0)
            setTabOrder(this->*kGuessButtons[n - 1], button);
        connectGuarded(button, &QPushButton::clicked, this, clicks[n]);
    }

    Label6 = new TLabel(Panel1, QStringLiteral("Label6"), { 174, 24 },
                        QStringLiteral("Session spread:"), headingFont());
    Label7 = new TLabel(Panel1, QStringLiteral("Label7"), { 334, 24 }, QStringLiteral("1"),
                        headingFont());
    Label8 = new TLabel(Panel1, QStringLiteral("Label8"), { 440, 24 }, QStringLiteral("Name:"),
                        headingFont());
    Label23 = new TLabel(Panel1, QStringLiteral("Label23"), { 512, 24 }, QString(), headingFont());
    Label14 = new TLabel(Panel1, QStringLiteral("Label14"), { 110, 478 },
                         QStringLiteral("This spread:"), scoreFont());
    // The value beside "This spread:"; Button5Click() sets it back to this same text.
    Label16 = new TLabel(Panel1, QStringLiteral("Label16"), { 220, 478 }, QStringLiteral("0 %"),
                         scoreFont());
    Label15 = new TLabel(Panel1, QStringLiteral("Label15"), { 78, 512 },
                         QStringLiteral("Session overall:"), scoreFont());
    Label17 = new TLabel(Panel1, QStringLiteral("Label17"), { 220, 512 }, QStringLiteral("0 %"),
                         scoreFont());
    setHint(Label14, QStringLiteral("This will show the in percent."));
    setHint(Label15, QStringLiteral("This will show the session overall score."));

    // The button numbers do not follow the places: from left to right they are Button6, Button3,
    // Button5 and Button1.
    Button6 = makeButton(Panel1, QStringLiteral("Button6"), { 343, 492, 75, 25 },
                         QStringLiteral("Options"));
    Button3 = makeButton(Panel1, QStringLiteral("Button3"), { 457, 492, 86, 25 },
                         QStringLiteral("Reveal cards"));
    Button5 = makeButton(Panel1, QStringLiteral("Button5"), { 572, 492, 75, 25 },
                         QStringLiteral("New spread"));
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 679, 492, 75, 25 },
                         QStringLiteral("Exit"));
    // Changes a copy of the button's font and sets it back, which keeps the family and size.
    QFont bold = Button3->font();
    bold.setBold(true);
    Button3->setFont(bold);
    setHint(Button3,
            QStringLiteral("When you have placed your guess on all 5 cards, press this button."));
    // Continues from card 5's Star. Each call places its second widget after its first, so the
    // pairs are linked from front to back.
    setTabOrder(BitBtn25, Button6);
    setTabOrder(Button6, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, Button1);

    connectGuarded(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connectGuarded(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connectGuarded(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connectGuarded(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

// To be called once the constructor has finished, as it uses Button5. "New spread" is off while
// the first spread is open, just as Button5Click() leaves it for later ones.
void TForm2::FormCreate()
{
    SessionLog::Start();
    Button5->setEnabled(false);
    DealSpread();
}

// Card 1 first. The array is a copy, but its pointers lead to the window's own images, so changes
// made through them show.
std::array<TImage *, 5> TForm2::cardImages() const
{
    std::array<TImage *, 5> images;
    for (size_t k = 0; k < images.size(); ++k)
        images[k] = this->*kCards[k].image.pointer;
    return images;
}

// Card 1 first, Label9 to Label13, indexed from 0 as setGuess() does.
std::array<TLabel *, 5> TForm2::guessLabels() const
{
    std::array<TLabel *, 5> labels;
    for (size_t k = 0; k < labels.size(); ++k)
        labels[k] = this->*kCards[k].guessLabel.pointer;
    return labels;
}

// BitBtn1 to BitBtn25, thus grouped by card and in symbol code order within each card.
std::array<TBitBtn *, 25> TForm2::guessButtons() const
{
    std::array<TBitBtn *, 25> buttons;
    for (size_t n = 0; n < buttons.size(); ++n)
        buttons[n] = this->*kGuessButtons[n];
    return buttons;
}

// Card counts from 1 here, unlike in setGuess(), and code from 0. Card 2 with code 3 gives 5 * 1 +
// 3 = 8, the entry for BitBtn9. Neither is checked, so callers must keep to 1 to 5 and 0 to 4.
TBitBtn *TForm2::guessButton(int card, int code) const
{
    return this->*kGuessButtons[5 * (card - 1) + code];
}

// Card counts from 0. A later guess for the same card overwrites the earlier one, as the caption
// holds a single name.
void TForm2::setGuess(int card, int code)
{
    guessLabels()[static_cast<size_t>(card)]->setCaption(
            Symbols::kNames[static_cast<size_t>(code)]);
}

// The 25 handlers follow one rule: button n calls setGuess() with (n - 1) / 5 and (n - 1) % 5.
// BitBtn8 gives 7 / 5 = 1 and 7 % 5 = 2, card 2's Cross. The constructor's table relies on it.
void TForm2::BitBtn1Click()
{
    setGuess(0, 0);
}
void TForm2::BitBtn2Click()
{
    setGuess(0, 1);
}
void TForm2::BitBtn3Click()
{
    setGuess(0, 2);
}
void TForm2::BitBtn4Click()
{
    setGuess(0, 3);
}
void TForm2::BitBtn5Click()
{
    setGuess(0, 4);
}
void TForm2::BitBtn6Click()
{
    setGuess(1, 0);
}
void TForm2::BitBtn7Click()
{
    setGuess(1, 1);
}
void TForm2::BitBtn8Click()
{
    setGuess(1, 2);
}
void TForm2::BitBtn9Click()
{
    setGuess(1, 3);
}
void TForm2::BitBtn10Click()
{
    setGuess(1, 4);
}
void TForm2::BitBtn11Click()
{
    setGuess(2, 0);
}
void TForm2::BitBtn12Click()
{
    setGuess(2, 1);
}
void TForm2::BitBtn13Click()
{
    setGuess(2, 2);
}
void TForm2::BitBtn14Click()
{
    setGuess(2, 3);
}
void TForm2::BitBtn15Click()
{
    setGuess(2, 4);
}
void TForm2::BitBtn16Click()
{
    setGuess(3, 0);
}
void TForm2::BitBtn17Click()
{
    setGuess(3, 1);
}
void TForm2::BitBtn18Click()
{
    setGuess(3, 2);
}
void TForm2::BitBtn19Click()
{
    setGuess(3, 3);
}
void TForm2::BitBtn20Click()
{
    setGuess(3, 4);
}
void TForm2::BitBtn21Click()
{
    setGuess(4, 0);
}
void TForm2::BitBtn22Click()
{
    setGuess(4, 1);
}
void TForm2::BitBtn23Click()
{
    setGuess(4, 2);
}
void TForm2::BitBtn24Click()
{
    setGuess(4, 3);
}
void TForm2::BitBtn25Click()
{
    setGuess(4, 4);
}

// The result of RevealSpread() decides about the log: a press for which it returns false adds no
// line.
void TForm2::Button3Click()
{
    if (RevealSpread())
        SessionLog::AppendSpreadLine();
}

// Returns the window to guessing: buttons swapped, spread score and guesses cleared, then a new
// deal with the cards face down. The overall score in Label17 is not reset here.
void TForm2::Button5Click()
{
    Button5->setEnabled(false);
    Button3->setEnabled(true);
    Label16->setCaption(QStringLiteral("0 %"));
    // The loop keeps the returned array alive until it ends, and its pointers reach the real
    // labels.
    for (TLabel *guess : guessLabels())
        guess->setCaption(Symbols::kNoGuess);
    DealSpread();
    TurnCardsFaceDown();
}

void TForm2::Button6Click()
{
    Form5->Show();
}

// Leaves the buttons as for guessing but does not itself clear guesses, deal or turn the cards.
void TForm2::Button1Click()
{
    // Cleared before Form11 opens, so whatever runs on its opening already finds 0.
    Form5->NewSessionPending = 0;
    Form11->Show();
    Button3->setEnabled(true);
    Button5->setEnabled(false);
}
