// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A player at the program's windows: mouse and keys go through the window system to
// whatever control lies under the pointer, so geometry and stacking count as on screen.

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

void moveMouseOver(QWidget *control);
void pressOn(QWidget *control, Qt::MouseButton button = Qt::LeftButton);
void clickOn(QWidget *control);
// Types text as key presses, one character at a time; any script works.
void typeInto(QLineEdit *edit, const QString &text);
void pressEnterIn(QWidget *control);

// "Test & Train" on the start screen, the name typed, "Ok".
void startSessionAs(const QString &name);
// Guesses card 1 to 5 with the symbol of that code, by its guess button.
void guessCard(int card, int code);
// Guesses so that exactly the first `hits` cards are right, then "Reveal cards".
void playSpread(int hits);
