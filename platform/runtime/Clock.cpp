// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Clock.h"

#include <optional>

namespace {

// Holds the instant shared by all the functions below. While it is empty they read the system
// clock; freezeAt() fills it and release() empties it again.
std::optional<QDateTime> &frozen()
{
    static std::optional<QDateTime> instant;
    return instant;
}

} // namespace

QDateTime Clock::nowUtc()
{
    return frozen() ? frozen()->toUTC() : QDateTime::currentDateTimeUtc();
}

QDateTime Clock::now()
{
    return frozen() ? frozen()->toLocalTime() : QDateTime::currentDateTime();
}

void Clock::freezeAt(const QDateTime &instant)
{
    frozen() = instant;
}

void Clock::release()
{
    frozen().reset();
}
