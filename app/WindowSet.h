// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Creates the program's ten windows in their fixed order into their globals; the start
// screen, created first, is the main window.
void CreateWindowSet();
// Deletes them again and clears the globals.
void DestroyWindowSet();
