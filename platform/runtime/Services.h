// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Clock;
class Launcher;
class Printer;
class RegionalSettings;

// What the program takes from the machine it runs on. The program makes them once, as it
// starts, and hands them down to the windows that need them; tests hand in their own.
struct Services
{
    const Clock &clock;
    const RegionalSettings &regional;
    Launcher &launcher;
    Printer &printer;
};
