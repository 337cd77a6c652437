// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Random.h"

#include "platform/runtime/Clock.h"

namespace {

std::uint32_t state = 0;

} // namespace

std::uint32_t Random::seed()
{
    return state;
}

void Random::setSeed(std::uint32_t seed)
{
    state = seed;
}

void Random::randomize()
{
    state = static_cast<std::uint32_t>(Clock::nowUtc().time().msecsSinceStartOfDay());
}

std::int32_t Random::next(std::int32_t range)
{
    state = state * 134775813u + 1u;
    const std::uint64_t product = std::uint64_t{ state } * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}
