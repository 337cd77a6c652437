// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// Qt hands every printer a vector page, so the canvas resolution is ours to choose: that of a
// 300-dpi printer, for which the order page's positions were made. At the 1200 dpi Qt would
// otherwise take, 12-point lines set 100 dots apart overlap, and the opaque background of
// each line wipes out half of the line above.
inline constexpr int kCanvasDpi = 300;

// The printer's "MS Sans Serif", before its size and weight are set.
QFont canvasTypeface();

// The canvas font at a size in points, as a character height in dots at `dotsPerInch`.
QFont canvasFont(int points, bool bold, int dotsPerInch);
