// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"
#include "report/reading/Inputs.h"

#include <QByteArray>

namespace report {

// The whole report as one self-contained HTML page that needs no network and no script: the
// verdict per player first, the chart, the tables, what was left out, how to read it. With no
// sessions it says how to get some. `inputs` are the files and folders named.
QByteArray htmlReport(const ReportData &data, const Collected &input, const QStringList &inputs);

} // namespace report
