// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"

#include "report/CsvReport.h"
#include "report/HtmlReport.h"
#include "report/Inputs.h"
#include "report/NativePaths.h"
#include "report/ReportData.h"
#include "report/SvgChart.h"
#include "report/TextTable.h"

#include <QFile>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace report {
namespace {

const char *const usageLine = "Usage: clairdeck-report [--csv FILE] [--chart FILE.svg] "
                              "[--html FILE.html] SESSION.txt|FOLDER|-...\n";
const char *const helpText =
        "\n"
        "Reads sessions saved by Clairdeck and tells how the hits compare with chance\n"
        "(each card is a hit one time in five). A FOLDER stands for every saved session\n"
        "(*.txt) in it; - reads one saved session from standard input.\n"
        "\n"
        "Prints each session in date order, totals per player and for all players with\n"
        "the z score and the exact binomial probabilities P(X>=hits) and P(X<=hits), and\n"
        "a plain verdict.\n"
        "\n"
        "Options:\n"
        "  --csv FILE        also write the table for spreadsheets (UTF-8, comma-separated)\n"
        "  --chart FILE.svg  also draw the hit rates as an SVG picture\n"
        "  --html FILE.html  also write the whole report as one page for a web browser\n"
        "  -h, --help        show this text\n"
        "  --version         show the version\n"
        "  --                what follows is a file or folder, even if it starts with -\n"
        "\n"
        "An output FILE of - writes that output to standard output instead of the table.\n"
        "\n"
        "Exit status: 0 all input counted; 1 some input was skipped (see the messages)\n"
        "or there was nothing to report; 2 wrong command line; 3 an output file could\n"
        "not be written.\n";

struct Output
{
    const char *option;
    QString file;
    std::function<QByteArray(const ReportData &)> make;
};

struct Options
{
    QStringList inputs;
    QList<Output> outputs{
        { "--csv", {}, csvReport },
        { "--chart", {}, svgChart },
        { "--html", {}, {} }, // made in runReport, which knows what was left out
    };
    bool help = false;
    bool version = false;
};

class UsageProblem
{
public:
    explicit UsageProblem(QString text) : message(std::move(text)) { }
    QString message;
};

Options parseArguments(const QStringList &arguments)
{
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (optionsEnded || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            options.inputs << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const auto output =
                    std::find_if(options.outputs.begin(), options.outputs.end(),
                                 [&](const Output &o) { return name == QLatin1String(o.option); });
            if (output != options.outputs.end()) {
                QString value;
                if (arg.contains(QLatin1Char('=')))
                    value = arg.section(QLatin1Char('='), 1);
                else if (i + 1 < arguments.size())
                    value = arguments[++i];
                if (value.isEmpty())
                    throw UsageProblem(QStringLiteral("%1 needs a file name").arg(name));
                if (!output->file.isEmpty())
                    throw UsageProblem(QStringLiteral("%1 is given twice").arg(name));
                output->file = value;
            } else if (pathInfo(arg).exists) {
                options.inputs << arg; // a file whose name starts with '-'
            } else {
                throw UsageProblem(QStringLiteral("unknown option \"%1\"; to name a file that "
                                                  "starts with \"-\", put -- before it")
                                           .arg(printable(arg)));
            }
        }
    }
    const auto toStandardOutput =
            std::count_if(options.outputs.cbegin(), options.outputs.cend(),
                          [](const Output &o) { return o.file == QLatin1String("-"); });
    if (toStandardOutput > 1)
        throw UsageProblem(QStringLiteral(
                "only one of --csv, --chart and --html can write to standard output (-)"));
    if (!options.help && !options.version && options.inputs.isEmpty())
        throw UsageProblem(QStringLiteral("name at least one saved session or folder"));
    return options;
}

QString where(const Problem &problem)
{
    // Joined, not chained QString::arg(): a file name may hold "%1".
    return problem.line > 0
            ? printable(problem.file) + QLatin1Char(':') + QString::number(problem.line)
            : printable(problem.file);
}

// Why writing `path` failed. A file that cannot be replaced through a temporary copy beside it
// (a folder the player may not add to, a device, a file in /proc) is tried in place, so that
// the message says what stops that very file.
bool writeFile(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    if (path == QLatin1String("-")) {
        out << QString::fromUtf8(bytes);
        return true;
    }
    const PathInfo target = pathInfo(path);
    QString why;
    if (!target.exists || target.isRegularFile) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            if (file.write(bytes) == bytes.size() && file.commit())
                return true;
            why = file.errorString();
        } else if (!target.exists) {
            why = file.errorString();
        }
    }
    if (why.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
            && file.write(bytes) == bytes.size()) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return true;
        }
        why = file.errorString();
    }
    err << "clairdeck-report: " << printable(path) << ": cannot be written: " << why << '\n';
    return false;
}

} // namespace

int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const RegionalFormats &formats, QIODevice *standardInput)
{
    Options options;
    try {
        options = parseArguments(arguments);
    } catch (const UsageProblem &problem) {
        err << "clairdeck-report: " << problem.message << '\n'
            << usageLine << "Try --help for more.\n";
        return UsageError;
    }
    if (options.help) {
        out << usageLine << helpText;
        return AllCounted;
    }
    if (options.version) {
        out << "clairdeck-report " << CLAIRDECK_VERSION << '\n';
        return AllCounted;
    }

    const Collected input = collectSessions(options.inputs, standardInput);
    for (const Problem &problem : input.skipped)
        err << where(problem) << ": " << printable(problem.message) << '\n';
    for (const Problem &note : input.notes)
        err << where(note) << ": note: " << printable(note.message) << '\n';
    if (input.sessions.isEmpty())
        err << "clairdeck-report: no saved sessions to report\n";
    else if (!input.skipped.isEmpty())
        err << "clairdeck-report: the report leaves out what "
            << (input.skipped.size() == 1 ? "this problem" : "these problems") << " names\n";
    err.flush(); // before the report, when both go to one terminal

    const ReportData data = buildReport(input.sessions, formats);
    Output &html = options.outputs.last();
    html.make = [&](const ReportData &d) { return htmlReport(d, input, options.inputs); };
    const bool toStandardOutput =
            std::any_of(options.outputs.cbegin(), options.outputs.cend(),
                        [](const Output &o) { return o.file == QLatin1String("-"); });
    if (!input.sessions.isEmpty() && !toStandardOutput)
        writeTextReport(out, data);

    bool written = true;
    for (const Output &output : std::as_const(options.outputs)) {
        // With nothing to report, only the page has something to say: how to get started.
        if (output.file.isEmpty() || (input.sessions.isEmpty() && &output != &html))
            continue;
        written = writeFile(output.file, output.make(data), out, err) && written;
    }
    if (!written)
        return OutputFailed;
    return input.skipped.isEmpty() && !input.sessions.isEmpty() ? AllCounted : InputSkipped;
}

} // namespace report
