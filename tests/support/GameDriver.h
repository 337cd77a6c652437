// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/GlyphButton.h"
#include "support/TestSupport.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <array>

class QAbstractButton;

// Plays the game window as a player would: real clicks on its buttons. (Player.h drives the
// whole program through the window system instead, where geometry and stacking count.)
namespace GameDriver {

// The guess button of card 1 to 5 for a symbol code 0 to 4, as a player finds it under the card.
GlyphButton *guessButton(int card, int code);
void click(QAbstractButton *button);

std::array<int, 5> dealtCards();
void setDealtCards(const std::array<int, 5> &codes);

// The guess codes, card 1 first, that get the first `hits` dealt cards right and the rest
// wrong.
std::array<int, 5> guessesWithHits(int hits);
// Guesses by clicking the guess buttons with guessesWithHits(hits).
void guessWithHits(int hits);
// The captions of the five guess labels, card 1 first.
QStringList guessCaptions();

// Presses "Reveal cards" and answers every box it opens.
QList<SeenBox> reveal();

// Whether the five card images hold the store's face of their dealt code, or the back.
bool showsDealtFaces();
bool showsBacks();
const QPixmap &storeFace(int code);

} // namespace GameDriver
