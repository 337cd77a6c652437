// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's logic, working on the global windows.

// Advances the spread number and deals five new cards.
void DealSpread();
// Turns every card face up, showing the dealt symbols.
void ShowCards();
// Puts the card back on all five card images.
void TurnCardsFaceDown();
// Scores the spread; false when it scores nothing: a guess is missing (the player has been
// told which), or the spread has been scored before.
bool RevealSpread();
