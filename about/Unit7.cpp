// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/Unit7.h"

#include "about/Credits.h"
#include "about/Unit8.h"
#include "platform/HandlerGuard.h"
#include "platform/Look.h"
#include "platform/Pictures.h"

#include <QPixmap>

// Builds the about window and handles its two buttons. The constructor places the texts, the logo
// and the buttons on one panel, then connects the clicks. One button shows the order form through
// the global Form8, the other closes this window. Form7 itself starts as null and is not set by
// the constructor.
TForm7 *Form7 = nullptr;

namespace {

QFont garamond(int pixelHeight)
{
    return programFont(QStringLiteral("Garamond"), pixelHeight, true);
}

QFont sansSerif(int pixelHeight)
{
    return programFont(QStringLiteral("MS Sans Serif"), pixelHeight, true);
}

} // namespace

TForm7::TForm7()
    : TForm(QStringLiteral("About..."), BorderStyle::Sizeable, clientForOuterSize(QSize(378, 313)))
{
    // Parent of the controls below, so it has to exist first. Their positions are relative to it:
    // the logo at 20, 182 lies at 22, 184 in the window.
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), { 2, 2, 365, 281 }, 3);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 33, 18 },
                        QStringLiteral("Clairdeck 1.0"), garamond(27));
    Label2 = new TLabel(Panel1, QStringLiteral("Label2"), { 67, 68 }, QStringLiteral("Written By"),
                        garamond(19));
    Label3 = new TLabel(Panel1, QStringLiteral("Label3"), { 49, 102 }, Credits::kAuthor,
                        garamond(21));
    Label4 = new TLabel(Panel1, QStringLiteral("Label4"), { 102, 138 }, QStringLiteral("For"),
                        sansSerif(16));
    Image1 = new TImage(Panel1, QStringLiteral("Image1"), { 20, 182, 208, 57 }, true);
    Image1->setPicture(loadPicture(QStringLiteral("logo")), QStringLiteral("Publisher's logo"));
    Label5 = new TLabel(Panel1, QStringLiteral("Label5"), { 52, 250 }, Credits::kWebAddress,
                        sansSerif(11));
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 260, 14, 75, 25 },
                         QStringLiteral("Order"));
    Button3 = makeButton(Panel1, QStringLiteral("Button3"), { 260, 238, 75, 25 },
                         QStringLiteral("Close"));

    connectGuarded(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connectGuarded(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
}

// Form8 starts as null, so it must have been pointed at an order form before this button can be
// clicked.
void TForm7::Button1Click()
{
    Form8->Show();
}

void TForm7::Button3Click()
{
    Close();
}
