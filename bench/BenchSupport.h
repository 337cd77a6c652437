// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

// Chooses Qt's offscreen platform unless the caller chose one; call before QApplication.
void useOffscreenUnlessChosen();

// The program's look and its ten windows, created as at start-up with a fresh temporary
// folder as the current directory. A message box ends the benchmark with its text, since
// the figures of a run that met an error would mean nothing.
class BenchProgram
{
public:
    BenchProgram();
    ~BenchProgram();
    BenchProgram(const BenchProgram &) = delete;
    BenchProgram &operator=(const BenchProgram &) = delete;

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QTimer m_boxWatch;
};

// Stops the benchmark with a message on standard error.
[[noreturn]] void fail(const QString &message);

// The process's resident memory now, from /proc/self/statm.
long long residentBytes();

double median(std::vector<double> values);

// One line of the summary table bench/run.sh prints.
void printResult(const QString &measure, const QString &figure, const QString &target, bool met);
