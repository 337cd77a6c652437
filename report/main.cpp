// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"
#include "report/reading/NativePaths.h"
#include "report/system/Terminal.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    const sys::StandardStreams streams;
    QCoreApplication app(argc, argv);
    // Not app.arguments(): a file name that is not valid UTF-8 must keep its bytes.
    const QStringList arguments = report::argumentNames(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        in.close();
    const int status = report::runReport(arguments, out, err, report::systemStrftimeFormats(),
                                         in.isOpen() ? &in : nullptr);
    out.flush();
    err.flush();
    return status;
}
