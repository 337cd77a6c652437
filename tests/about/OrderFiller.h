// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

// The order every printout test sends: known contact details, 12 copies in dollars, cash in a
// recommended letter, printed at a fixed instant.
void fillSampleOrder();
QDateTime sampleOrderTime();
