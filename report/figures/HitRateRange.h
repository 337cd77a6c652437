// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace report {

// The exact (Clopper and Pearson) range of a hit rate: the rates p for which x hits of n cards
// are not in either tail of Binomial(n, p) beyond (1 - level) / 2. It holds at least `level`
// of the time whatever the true rate, which is why it is wider than approximate ranges.
struct RateRange
{
    double low = 0; // 0..1
    double high = 1;
};
RateRange hitRateRange(qint64 cards, qint64 hits, double level = 0.95);

} // namespace report
