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

TForm2 *Form2 = nullptr;

namespace {

struct CardLayout
{
    const char *panel;
    int panelLeft;
    const char *image;
    const char *guessWordLabel;
    QPoint guessWordAt;
    const char *guessLabel;
    QPoint guessAt;
    QPoint firstButtonAt;
};

// Card 1 leftmost.
const CardLayout kCards[5] = {
    { "Panel4", 52, "Image1", "Label1", { 54, 266 }, "Label9", { 96, 266 }, { 56, 298 } },
    { "Panel2", 194, "Image2", "Label2", { 196, 268 }, "Label10", { 248, 268 }, { 198, 296 } },
    { "Panel3", 334, "Image3", "Label3", { 344, 266 }, "Label11", { 394, 266 }, { 344, 294 } },
    { "Panel5", 482, "Image4", "Label4", { 486, 266 }, "Label12", { 536, 266 }, { 490, 292 } },
    { "Panel6", 628, "Image5", "Label5", { 632, 264 }, "Label13", { 686, 264 }, { 634, 290 } },
};

// A card's five guess buttons stand like the spots of a die, Square to Star.
const QPoint kDieOffsets[5] = { { 0, 0 }, { 57, 0 }, { 29, 50 }, { 0, 100 }, { 57, 100 } };
const char *const kGlyphs[5] = { "square", "circle", "cross", "waves", "star" };

QString name(const char *designerName)
{
    return QString::fromLatin1(designerName);
}

QFont headingFont()
{
    return programFont(QStringLiteral("Times New Roman"), 24);
}

QFont scoreFont()
{
    return programFont(QStringLiteral("Times New Roman"), 21);
}

} // namespace

TForm2::TForm2() : TForm(QStringLiteral("Clairdeck 1.0..."), BorderStyle::None, QSize(804, 585))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 800, 581), 3);

    TPanel **panels[5] = { &Panel4, &Panel2, &Panel3, &Panel5, &Panel6 };
    TImage **images[5] = { &Image1, &Image2, &Image3, &Image4, &Image5 };
    TLabel **guessWords[5] = { &Label1, &Label2, &Label3, &Label4, &Label5 };
    TLabel **guesses[5] = { &Label9, &Label10, &Label11, &Label12, &Label13 };
    TBitBtn **buttons[25] = { &BitBtn1,  &BitBtn2,  &BitBtn3,  &BitBtn4,  &BitBtn5,
                              &BitBtn6,  &BitBtn7,  &BitBtn8,  &BitBtn9,  &BitBtn10,
                              &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14, &BitBtn15,
                              &BitBtn16, &BitBtn17, &BitBtn18, &BitBtn19, &BitBtn20,
                              &BitBtn21, &BitBtn22, &BitBtn23, &BitBtn24, &BitBtn25 };
    const QPixmap cardBack = loadPicture(QStringLiteral("card_back"));
    for (int k = 0; k < 5; ++k) {
        const CardLayout &card = kCards[k];
        *panels[k] = new TPanel(Panel1, name(card.panel), QRect(card.panelLeft, 86, 123, 169), 1);
        *images[k] = new TImage(*panels[k], name(card.image), QRect(5, 6, 112, 157), true);
        (*images[k])->setAccessibleLabel(QStringLiteral("Card %1").arg(k + 1));
        // The picture store does not exist yet; its back is described the same way.
        (*images[k])->setPicture(cardBack, QStringLiteral("face down"));
        *guessWords[k] = new TLabel(Panel1, name(card.guessWordLabel), card.guessWordAt,
                                    QStringLiteral("Guess:"));
        *guesses[k] = new TLabel(Panel1, name(card.guessLabel), card.guessAt, Symbols::kNoGuess);
    }
    for (int n = 0; n < 25; ++n) {
        const int k = n / 5, j = n % 5;
        const QPixmap glyph = loadPicture(QStringLiteral("glyph_") + name(kGlyphs[j]));
        *buttons[n] =
                new TBitBtn(Panel1, QStringLiteral("BitBtn%1").arg(n + 1),
                            QRect(kCards[k].firstButtonAt + kDieOffsets[j], QSize(46, 43)), glyph);
        (*buttons[n])
                ->setAccessibleName(QStringLiteral("%1, card %2")
                                            .arg(Symbols::kNames[static_cast<size_t>(j)])
                                            .arg(k + 1));
        if (k == 0)
            setHint(*buttons[n], QStringLiteral("Guess card by pressing one of those buttons."));
        if (n > 0)
            setTabOrder(*buttons[n - 1], *buttons[n]);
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
    Label16 = new TLabel(Panel1, QStringLiteral("Label16"), { 220, 478 }, QStringLiteral("0 %"),
                         scoreFont());
    Label15 = new TLabel(Panel1, QStringLiteral("Label15"), { 78, 512 },
                         QStringLiteral("Session overall:"), scoreFont());
    Label17 = new TLabel(Panel1, QStringLiteral("Label17"), { 220, 512 }, QStringLiteral("0 %"),
                         scoreFont());
    setHint(Label14, QStringLiteral("This will show the in percent."));
    setHint(Label15, QStringLiteral("This will show the session overall score."));

    Button6 = makeButton(Panel1, QStringLiteral("Button6"), { 343, 492, 75, 25 },
                         QStringLiteral("Options"));
    Button3 = makeButton(Panel1, QStringLiteral("Button3"), { 457, 492, 86, 25 },
                         QStringLiteral("Reveal cards"));
    Button5 = makeButton(Panel1, QStringLiteral("Button5"), { 572, 492, 75, 25 },
                         QStringLiteral("New spread"));
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 679, 492, 75, 25 },
                         QStringLiteral("Exit"));
    QFont bold = Button3->font();
    bold.setBold(true);
    Button3->setFont(bold);
    setHint(Button3,
            QStringLiteral("When you have placed your guess on all 5 cards, press this button."));
    setTabOrder(BitBtn25, Button6);
    setTabOrder(Button6, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, Button1);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn6Click));
    connect(BitBtn7, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn7Click));
    connect(BitBtn8, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn8Click));
    connect(BitBtn9, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn9Click));
    connect(BitBtn10, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn10Click));
    connect(BitBtn11, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn11Click));
    connect(BitBtn12, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn12Click));
    connect(BitBtn13, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn13Click));
    connect(BitBtn14, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn14Click));
    connect(BitBtn15, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn15Click));
    connect(BitBtn16, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn16Click));
    connect(BitBtn17, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn17Click));
    connect(BitBtn18, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn18Click));
    connect(BitBtn19, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn19Click));
    connect(BitBtn20, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn20Click));
    connect(BitBtn21, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn21Click));
    connect(BitBtn22, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn22Click));
    connect(BitBtn23, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn23Click));
    connect(BitBtn24, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn24Click));
    connect(BitBtn25, &QPushButton::clicked, this, guarded(this, &TForm2::BitBtn25Click));
    connect(Button3, &QPushButton::clicked, this, guarded(this, &TForm2::Button3Click));
    connect(Button5, &QPushButton::clicked, this, guarded(this, &TForm2::Button5Click));
    connect(Button6, &QPushButton::clicked, this, guarded(this, &TForm2::Button6Click));
    connect(Button1, &QPushButton::clicked, this, guarded(this, &TForm2::Button1Click));
}

void TForm2::FormCreate()
{
    SessionLog::Start();
    Button5->setEnabled(false);
    DealSpread();
}

void TForm2::setGuess(int card, int code)
{
    TLabel *const labels[5] = { Label9, Label10, Label11, Label12, Label13 };
    labels[card]->setCaption(Symbols::kNames[static_cast<size_t>(code)]);
}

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

void TForm2::Button3Click()
{
    if (RevealSpread())
        SessionLog::AppendSpreadLine();
}

void TForm2::Button5Click()
{
    Button5->setEnabled(false);
    Button3->setEnabled(true);
    Label16->setCaption(QStringLiteral("0 %"));
    for (TLabel *guess : { Label9, Label10, Label11, Label12, Label13 })
        guess->setCaption(Symbols::kNoGuess);
    DealSpread();
    TurnCardsFaceDown();
}

void TForm2::Button6Click()
{
    Form5->Show();
}

void TForm2::Button1Click()
{
    Form5->NewSessionPending = 0;
    Form11->Show();
    Button3->setEnabled(true);
    Button5->setEnabled(false);
}
