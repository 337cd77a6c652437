// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/ReportData.h"

#include <QByteArray>

namespace report {

// Hit rate of each session with spreads, in date order, over the 20 % chance line and the
// range that chance alone gives 95 % of the time for a session of that many cards.
QByteArray svgChart(const ReportData &data);

} // namespace report
