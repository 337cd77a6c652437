// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"

#include "report/CsvReport.h"
#include "report/Inputs.h"
#include "report/ReportData.h"
#include "report/SvgChart.h"
#include "report/TextTable.h"

#include <QCommandLineParser>
#include <QSaveFile>

namespace report {
namespace {

const char *const usageLine =
        "Usage: clairdeck-report [--csv FILE] [--chart FILE.svg] SESSION.txt|FOLDER...\n";
const char *const helpText =
        "\n"
        "Reads sessions saved by Clairdeck and tells how the hits compare with chance\n"
        "(each card is a hit one time in five). A FOLDER stands for every saved session\n"
        "(*.txt) in it.\n"
        "\n"
        "Prints each session in date order, totals per player and for all players with\n"
        "the z score and the exact binomial probabilities P(X>=hits) and P(X<=hits), and\n"
        "a plain verdict.\n"
        "\n"
        "Options:\n"
        "  --csv FILE        also write the table for spreadsheets (UTF-8, comma-separated)\n"
        "  --chart FILE.svg  also draw the hit rate of each session as an SVG picture\n"
        "  -h, --help        show this text\n"
        "\n"
        "Exit status: 0 all input counted; 1 some input was skipped (see the messages)\n"
        "or there was nothing to report; 2 wrong command line; 3 an output file could\n"
        "not be written.\n";

QString where(const Problem &problem)
{
    return problem.line > 0 ? QStringLiteral("%1:%2").arg(printable(problem.file)).arg(problem.line)
                            : printable(problem.file);
}

bool writeFile(const QString &path, const QByteArray &bytes, QTextStream &err)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    err << "clairdeck-report: " << printable(path) << ": cannot be written: " << file.errorString()
        << '\n';
    return false;
}

} // namespace

int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const RegionalFormats &formats)
{
    QCommandLineParser parser;
    const QCommandLineOption csvOption(QStringLiteral("csv"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption chartOption(QStringLiteral("chart"), QString(),
                                         QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{ QStringLiteral("h"), QStringLiteral("help") });
    parser.addOptions({ csvOption, chartOption, helpOption });
    if (!parser.parse(QStringList{ QStringLiteral("clairdeck-report") } + arguments)) {
        err << "clairdeck-report: " << parser.errorText() << '\n'
            << usageLine << "Try --help for more.\n";
        return UsageError;
    }
    if (parser.isSet(helpOption)) {
        out << usageLine << helpText;
        return AllCounted;
    }
    if (parser.positionalArguments().isEmpty()) {
        err << "clairdeck-report: name at least one saved session or folder\n"
            << usageLine << "Try --help for more.\n";
        return UsageError;
    }

    const Collected input = collectSessions(parser.positionalArguments());
    for (const Problem &problem : input.skipped)
        err << where(problem) << ": " << printable(problem.message) << '\n';
    for (const Problem &note : input.notes)
        err << where(note) << ": note: " << printable(note.message) << '\n';
    if (input.sessions.isEmpty()) {
        err << "clairdeck-report: no saved sessions to report\n";
        return InputSkipped;
    }
    if (!input.skipped.isEmpty())
        err << "clairdeck-report: the report leaves out what "
            << (input.skipped.size() == 1 ? "this problem" : "these problems") << " names\n";
    err.flush(); // before the report, when both go to one terminal

    const ReportData data = buildReport(input.sessions, formats);
    writeTextReport(out, data);
    bool written = true;
    if (parser.isSet(csvOption))
        written = writeFile(parser.value(csvOption), csvReport(data), err) && written;
    if (parser.isSet(chartOption))
        written = writeFile(parser.value(chartOption), svgChart(data), err) && written;
    if (!written)
        return OutputFailed;
    return input.skipped.isEmpty() ? AllCounted : InputSkipped;
}

} // namespace report
