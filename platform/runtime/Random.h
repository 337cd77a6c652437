// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's pseudo-random generator: a 32-bit linear congruential generator.
namespace Random {

std::uint32_t seed();
void setSeed(std::uint32_t seed);

// Seeds from the clock: milliseconds since midnight, universal time (0 to 86 399 999).
void randomize();

// A draw from 0 to range - 1: the state becomes state * 134775813 + 1 (mod 2^32), and the
// draw is the high 32 bits of the 64-bit product of the new state and the range.
std::int32_t next(std::int32_t range);

} // namespace Random
