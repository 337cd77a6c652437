// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Random.h"

#include "platform/runtime/Clock.h"

// Equal seeds repeat the same draws, because a draw depends on the one state alone and moves it
// one step on.
void Random::randomize()
{
    m_state = static_cast<std::uint32_t>(m_clock.nowUtc().time().msecsSinceStartOfDay());
}

std::int32_t Random::next(std::int32_t range)
{
    m_state = m_state * 134775813u + 1u;
    // From seed 0, next(100) gives 0 and then 3.
    const std::uint64_t product = std::uint64_t{ m_state } * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}
