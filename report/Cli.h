// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/SessionTime.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace report {

enum ExitStatus {
    AllCounted = 0,
    InputSkipped = 1, // some input was left out, or there was nothing to report
    UsageError = 2,
    OutputFailed = 3, // the CSV file, the chart or the page could not be written
};

// The whole command: `arguments` without the program name; file names as argumentNames()
// gives them. "-" as an input reads `standardInput`; "-" as an output file writes to `out`.
int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const StrftimeFormats &formats, QIODevice *standardInput = nullptr);

} // namespace report
