// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Launcher.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/RegionalSettings.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

class Program;

// Chooses Qt's offscreen platform unless the caller chose one; call before QApplication.
void useOffscreenUnlessChosen();

// The program's look and its windows, started up as the program starts with a fresh temporary
// folder as the current directory. A message box ends the benchmark with its text, since
// the figures of a run that met an error would mean nothing.
class BenchProgram
{
public:
    BenchProgram();
    ~BenchProgram();
    BenchProgram(const BenchProgram &) = delete;
    BenchProgram &operator=(const BenchProgram &) = delete;
    Program &windows() const { return *m_windows; }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QTimer m_boxWatch;
    SystemClock m_clock;
    RegionalSettings m_regional;
    SystemLauncher m_launcher;
    Printer m_printer;
    std::unique_ptr<Program> m_windows;
};

// Stops the benchmark with a message on standard error.
[[noreturn]] void fail(const QString &message);

// The process's resident memory now, from /proc/self/statm.
long long residentBytes();

double median(std::vector<double> values);

// One line of the summary table bench/run.sh prints.
void printResult(const QString &measure, const QString &figure, const QString &target, bool met);
