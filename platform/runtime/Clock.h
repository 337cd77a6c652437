// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

// The system clock, which tests can stop at a chosen instant.
namespace Clock {

QDateTime now(); // local time
QDateTime nowUtc();
void freezeAt(const QDateTime &instant);
void release();

} // namespace Clock
