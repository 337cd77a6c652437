// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/CanvasFont.h"

#include <QtGlobal>

namespace {

// Windows' MulDiv: a 64-bit product divided with halves rounded away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    const long long rounded = (product < 0) == (denominator < 0) ? product + half : product - half;
    return static_cast<int>(rounded / denominator);
}

} // namespace

QFont canvasFont(int points, bool bold, int dotsPerInch)
{
    QFont font = canvasTypeface();
    font.setPixelSize(qMax(1, mulDiv(points, dotsPerInch, 72)));
    font.setBold(bold);
    return font;
}
