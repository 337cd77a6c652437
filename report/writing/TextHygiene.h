// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/SessionParser.h"

#include <QString>

// What every output does to text that comes from the files before it shows it.
namespace report {

// Text from a file made fit for a terminal, a spreadsheet or a picture: control characters,
// which could steer a terminal, stray surrogates and the two characters XML forbids (U+FFFE,
// U+FFFF) become U+FFFD; the marks that change the direction of text are shown as \u202e, and
// the bytes of a file name that is not UTF-8 as \xe9.
QString printable(const QString &text);

// The empty name of a game saved without a player is shown as such.
QString displayName(const QString &player);

// Where a session's spreads were counted from, made printable: its saved file, or the record of
// play with the names it was saved under ("played.cdk (saved as Road.txt)", "... (not saved)").
QString shownSource(const SavedSession &session);

// A name or file name kept apart from the text around it, so that a right-to-left mark in it
// cannot turn that text around: between Unicode's first-strong isolate and pop directional
// isolate marks (for a tooltip or a terminal), or ready for a page's <bdi> (balanced: a pop of
// its own that has no isolate to close would end the page's isolate early).
QString isolated(const QString &text);
QString balancedIsolates(const QString &text);

} // namespace report
