// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class SoakRandom;

// What a player might type or paste into an edit box: nothing, blanks, wildcards and path
// parts, numbers in the forms the quantity box reads, other scripts, and now and then a
// text of thousands of characters.
QString randomText(SoakRandom &random);

// A text of `length` code points drawn from every kind of character above.
QString textOfLength(SoakRandom &random, int length);

// A session name as the soak types it: at most `maxLength` characters, and when it holds a
// "/" it begins with a folder that does not exist, so that saving under it can only fail
// and never writes outside the program's folder (an absolute name or ".." would).
QString confinedSessionName(const QString &text, int maxLength);
