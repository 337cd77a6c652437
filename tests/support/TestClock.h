// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/Clock.h"

#include <optional>

// The system's time until a test stops it at an instant of its choosing.
class TestClock final : public Clock
{
public:
    QDateTime nowUtc() const override
    {
        return m_frozen ? m_frozen->toUTC() : QDateTime::currentDateTimeUtc();
    }
    void freezeAt(const QDateTime &instant) { m_frozen = instant; }
    void release() { m_frozen.reset(); }

private:
    std::optional<QDateTime> m_frozen;
};
