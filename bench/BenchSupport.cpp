// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchSupport.h"

#include "app/Program.h"
#include "platform/widgets/Look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Runs the real program inside a benchmark and supplies the measuring and reporting around it.
// BenchProgram moves the process into a temporary folder, watches for message boxes and then
// builds the windows; its destructor undoes this in reverse. Anything that would spoil the figures
// goes through fail(), which ends the process with a failure status.
void useOffscreenUnlessChosen()
{
    // A variable that is set but empty counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void fail(const QString &message)
{
    std::fprintf(stderr, "benchmark stopped: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

BenchProgram::BenchProgram()
{
    if (!m_dir.isValid())
        fail(QStringLiteral("no temporary folder: ") + m_dir.errorString());
    // Saved before the change of folder, which itself must come before the windows are built, as
    // start-up already writes the log.
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());

    // A modal box runs its own event loop, in which this timer still fires.
    QObject::connect(&m_boxWatch, &QTimer::timeout, [] {
        // The cast gives null when no modal widget is open or it is of another kind.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            fail(QStringLiteral("the program showed a message box: ") + box->text());
    });
    // Started before the program is built, so that a box shown during start-up is caught too.
    m_boxWatch.start(50);

    installProgramLook();
    m_windows = std::make_unique<Program>(Services{ m_clock, m_regional, m_launcher, m_printer },
                                          SessionFiles{ m_dir.path(), QStringLiteral("mid.cdk") });
}

BenchProgram::~BenchProgram()
{
    m_boxWatch.stop();
    // The windows go while their folder is still current; m_dir removes it only after this body,
    // when the process has left it.
    m_windows.reset();
    QDir::setCurrent(m_previous);
}

long long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read /proc/self/statm: ") + statm.errorString());
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool ok = false;
    // The second field counts resident pages: 500 pages of 4096 bytes give 2048000. With fewer
    // fields ok stays false.
    const long long pages = fields.size() > 1 ? fields[1].toLongLong(&ok) : 0;
    if (!ok)
        fail(QStringLiteral("unexpected /proc/self/statm"));
    return pages * sysconf(_SC_PAGESIZE);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    // Sorts its own copy. For 3, 1, 10, 2 the middle pair is 2 and 3, giving 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void printResult(const QString &measure, const QString &figure, const QString &target, bool met)
{
    std::printf("result: %s | %s | %s | %s\n", qPrintable(measure), qPrintable(figure),
                qPrintable(target), met ? "met" : "MISSED");
    std::fflush(stdout);
}
