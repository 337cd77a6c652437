// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"

#include <QTextStream>

namespace report {

// The report for people: sessions in date order, totals, how dates were read, verdict.
void writeTextReport(QTextStream &out, const ReportData &data);

// Width of a text on a terminal: combining marks take none, East Asian wide characters two.
qsizetype terminalColumns(const QString &text);

// The text as it is when it takes at most `columns` terminal columns, else its start and "…".
QString cutToColumns(const QString &text, qsizetype columns);

} // namespace report
