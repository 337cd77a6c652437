// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/SessionTime.h"

#include <QStringList>
#include <QTextStream>

namespace report {

enum ExitStatus {
    AllCounted = 0,
    InputSkipped = 1, // some input was left out, or there was nothing to report
    UsageError = 2,
    OutputFailed = 3, // the CSV file or the chart could not be written
};

// The whole command: `arguments` without the program name.
int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const RegionalFormats &formats);

} // namespace report
