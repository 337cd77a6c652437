// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"

#include <QByteArray>

namespace report {

// One table for spreadsheets: a row per session in date order, per player and for all.
// UTF-8, comma-separated, CR LF line ends.
QByteArray csvReport(const ReportData &data);

} // namespace report
