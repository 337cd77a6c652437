// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <cmath>

namespace art {

namespace {

// Makes smooth noise that is repeatable: a lattice point and a seed are hashed, the hash becomes a
// value below 1, four corner values are blended, and several octaves are summed. No state is kept,
// so equal coordinates and seed give equal results. The hash works in unsigned arithmetic, where
// overflow wraps by definition.
quint32 hash(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = seed * 0x9E3779B9u;
    h ^= quint32(x) * 0x85EBCA6Bu;
    h ^= quint32(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

qreal lattice(qint32 x, qint32 y, quint32 seed)
{
    // The upper 24 bits divided by 2^24 can never reach 1.
    return (hash(x, y, seed) >> 8) / qreal(1 << 24);
}

qreal fade(qreal t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

qreal valueNoise(qreal x, qreal y, quint32 seed)
{
    // Flooring keeps negative coordinates right: -0.5 belongs to cell -1 with fraction 0.5, where
    // a plain cast would give cell 0.
    const qreal fx = std::floor(x);
    const qreal fy = std::floor(y);
    const auto ix = qint32(fx);
    const auto iy = qint32(fy);
    const qreal u = fade(x - fx);
    const qreal v = fade(y - fy);
    const qreal top =
            lattice(ix, iy, seed) + u * (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed));
    const qreal bottom = lattice(ix, iy + 1, seed)
            + u * (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed));
    return top + v * (bottom - top);
}

} // namespace

qreal fractalNoise(qreal x, qreal y, quint32 seed, int octaves)
{
    qreal sum = 0;
    qreal weight = 0;
    qreal amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + quint32(i) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights, 1.875 for four octaves, brings the result back below 1. It
    // needs at least one octave.
    return sum / weight;
}

} // namespace art
