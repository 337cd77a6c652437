// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include "about/Unit7.h"
#include "game/Unit2.h"
#include "platform/HandlerGuard.h"
#include "platform/Pictures.h"
#include "session/Unit6.h"

#include <QPixmap>

// Shows a start picture whose words light up under the pointer or the keyboard focus, and opens
// other forms when a lit word is pressed. Each plain image shows its lit twin on movement, the
// twin takes the press, and movement over the background image hides all the twins. The keyboard
// signals are connected to the same handlers as the mouse. The handlers reach the other forms
// through global pointers, so those forms must exist before a word is pressed.
TForm1 *Form1 = nullptr;

namespace {

// Adds the shared prefix, so "about_lit" loads the picture "start_about_lit".
Picture startPicture(const char *name)
{
    return loadPicture(QStringLiteral("start_") + QLatin1String(name));
}

} // namespace

TForm1::TForm1() : TForm(QStringLiteral("Clairdeck 1.0"), BorderStyle::None, QSize(515, 356))
{
    // Later controls lie on top: each lit twin covers its plain word.
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), QRect(2, 2, 511, 351), 3);
    // The background image is created first so that it lies beneath the rest; the words follow,
    // and their lit twins come last. Moving a line here changes which image receives the mouse.
    Image1 = new TImage(Panel1, QStringLiteral("Image1"), QRect(7, 5, 500, 340));
    Image2 = new TImage(Panel1, QStringLiteral("Image2"), QRect(192, 121, 116, 30));
    Image3 = new TImage(Panel1, QStringLiteral("Image3"), QRect(118, 187, 53, 27), true);
    Image5 = new TImage(Panel1, QStringLiteral("Image5"), QRect(318, 183, 49, 27), true);
    Image6 = new TImage(Panel1, QStringLiteral("Image6"), QRect(174, 117, 146, 41), true);
    Image8 = new TImage(Panel1, QStringLiteral("Image8"), QRect(74, 183, 137, 36), true);
    Image9 = new TImage(Panel1, QStringLiteral("Image9"), QRect(276, 179, 128, 41), true);

    Image1->setPicture(startPicture("background"), QStringLiteral("Clairdeck"));
    Image2->setPicture(startPicture("testtrain"), QStringLiteral("Test & Train"));
    Image3->setPicture(startPicture("about"), QStringLiteral("About"));
    Image5->setPicture(startPicture("exit"), QStringLiteral("Exit"));
    Image6->setPicture(startPicture("testtrain_lit"), QStringLiteral("Test & Train"));
    Image8->setPicture(startPicture("about_lit"), QStringLiteral("About"));
    Image9->setPicture(startPicture("exit_lit"), QStringLiteral("Exit"));
    // Hidden at the start, so that the plain words receive the first mouse movement.
    Image6->hide();
    Image8->hide();
    Image9->hide();

    // The plain images get movement only and the lit ones presses only. Image1 is the one whose
    // movement puts the lights out.
    connectGuarded(Image1, &TImage::MouseMove, this, &TForm1::Image1MouseMove);
    connectGuarded(Image2, &TImage::MouseMove, this, &TForm1::Image2MouseMove);
    connectGuarded(Image3, &TImage::MouseMove, this, &TForm1::Image3MouseMove);
    connectGuarded(Image5, &TImage::MouseMove, this, &TForm1::Image5MouseMove);
    connectGuarded(Image6, &TImage::MouseDown, this, &TForm1::Image6MouseDown);
    connectGuarded(Image8, &TImage::MouseDown, this, &TForm1::Image8MouseDown);
    connectGuarded(Image9, &TImage::MouseDown, this, &TForm1::Image9MouseDown);

    // For the keyboard and screen readers the plain words are the buttons. Reaching one by
    // Tab lights it as the mouse would, coming from the background; Space or Enter presses
    // its lit twin. Focus starts on "Test & Train" without lighting it.
    for (TImage *word : { Image2, Image3, Image5 })
        word->actAsButton();
    // Sets the Tab order to Image2, Image3, Image5, one pair at a time; each call places its
    // second widget right after its first.
    setTabOrder(Image2, Image3);
    setTabOrder(Image3, Image5);
    Image2->setFocus();
    // For each word the clearing handler is connected before the lighting one, and Qt calls them
    // in that order. Swapped, the clearing would hide the twin that was just shown.
    connectGuarded(Image2, &TImage::KeyboardFocus, this, &TForm1::Image1MouseMove);
    connectGuarded(Image2, &TImage::KeyboardFocus, this, &TForm1::Image2MouseMove);
    connectGuarded(Image3, &TImage::KeyboardFocus, this, &TForm1::Image1MouseMove);
    connectGuarded(Image3, &TImage::KeyboardFocus, this, &TForm1::Image3MouseMove);
    connectGuarded(Image5, &TImage::KeyboardFocus, this, &TForm1::Image1MouseMove);
    connectGuarded(Image5, &TImage::KeyboardFocus, this, &TForm1::Image5MouseMove);
    // The press goes to the twin's handler, so the keyboard and the mouse have the same effect:
    // Image2 leads to Image6, Image3 to Image8 and Image5 to Image9.
    connectGuarded(Image2, &TImage::Pressed, this, &TForm1::Image6MouseDown);
    connectGuarded(Image3, &TImage::Pressed, this, &TForm1::Image8MouseDown);
    connectGuarded(Image5, &TImage::Pressed, this, &TForm1::Image9MouseDown);
}

void TForm1::FormCreate()
{
    SpreadNo = 0;
    OverallPercent = 0;
}

void TForm1::Image1MouseMove()
{
    Image6->hide();
    Image8->hide();
    Image9->hide();
}

void TForm1::Image2MouseMove()
{
    Image6->show();
}

void TForm1::Image3MouseMove()
{
    Image8->show();
}

void TForm1::Image5MouseMove()
{
    Image9->show();
}

void TForm1::Image6MouseDown()
{
    // Both pointers are used without a check, so Form2 and Form6 must have been created by now.
    // They are shown before this form hides.
    Form2->Show();
    Form6->Show();
    Image6->hide();
    Hide();
}

void TForm1::Image8MouseDown()
{
    Form7->Show();
    // This form stays open, so the light is put out here and does not wait for movement over
    // Image1.
    Image8->hide();
}

void TForm1::Image9MouseDown()
{
    Close();
}
