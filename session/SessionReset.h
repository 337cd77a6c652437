// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starts a clean session in the game window: no guesses, a freshly dealt spread shown face
// down as spread 1, both scores at "0 %" and the session's totals at 0. Leaves the player's
// name, the log and the two buttons alone.
void ResetSession();

// Where the player goes once a session has been saved or discarded: on to the name window
// when a new session was asked for, otherwise the game window closes and the start screen
// returns.
void GoOnAfterSession();
