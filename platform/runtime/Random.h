// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class Clock;

// Not QRandomGenerator: a seed must give this generator's own sequence of draws.
// The program's pseudo-random generator: a 32-bit linear congruential generator.
class Random
{
public:
    // `clock` seeds the generator at every randomize().
    explicit Random(const Clock &clock) : m_clock(clock) { }

    std::uint32_t seed() const { return m_state; }
    void setSeed(std::uint32_t seed) { m_state = seed; }

    // Seeds from the clock: milliseconds since midnight, universal time (0 to 86 399 999).
    void randomize();

    // A draw from 0 to range - 1: the state becomes state * 134775813 + 1 (mod 2^32), and the
    // draw is the high 32 bits of the 64-bit product of the new state and the range.
    std::int32_t next(std::int32_t range);

private:
    const Clock &m_clock;
    std::uint32_t m_state = 0;
};
