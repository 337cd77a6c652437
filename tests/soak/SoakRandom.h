// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <cstdint>

// The soak's own generator (splitmix64): one seed gives the same run on every machine and
// library, so a printed seed replays a failure exactly.
class SoakRandom
{
public:
    explicit SoakRandom(std::uint64_t seed) : m_state(seed) { }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to count - 1.
    int below(qsizetype count)
    {
        return static_cast<int>(next() % static_cast<std::uint64_t>(count));
    }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    template<class T>
    const T &pick(const QList<T> &items)
    {
        return items[below(items.size())];
    }

private:
    std::uint64_t m_state;
};
