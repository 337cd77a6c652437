// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Cli.h"

#include "report/OutputFiles.h"
#include "report/figures/ReportData.h"
#include "report/reading/Inputs.h"
#include "report/reading/NativePaths.h"
#include "report/writing/CsvReport.h"
#include "report/writing/HtmlReport.h"
#include "report/writing/SvgChart.h"
#include "report/writing/TextHygiene.h"
#include "report/writing/TextTable.h"

#include <QCommandLineParser>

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
        "Prints each session in date order with its hit rate and exact 95 % range, then\n"
        "totals per player and for all players with the z score, the exact binomial\n"
        "probabilities P(X>=hits) and P(X<=hits) for that many cards, the evidence\n"
        "against chance at the end of the record and p anytime, the chance that luck\n"
        "alone ever reached that evidence however the player stopped, and a plain\n"
        "verdict taken from p anytime (for k players, from k times it).\n"
        "\n"
        "Options:\n"
        "  --csv FILE        also write the table for spreadsheets (UTF-8, comma-separated)\n"
        "  --chart FILE.svg  also draw the hit rates as an SVG picture\n"
        "  --html FILE.html  also write the whole report as one page for a web browser\n"
        "  -h, --help        show this text\n"
        "  --version         show the version\n"
        "  --                what follows is a file or folder, even if it starts with -\n"
        "                    (or write ./-name.txt)\n"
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

bool takesFile(const QString &argument, const QList<Output> &outputs)
{
    return std::any_of(outputs.cbegin(), outputs.cend(),
                       [&](const Output &o) { return argument == QLatin1String(o.option); });
}

// Everything before "--" that starts with "-" is an option. A shell pattern such as *.txt can
// hand over a file named like one ("--html=ok.txt"), which would then be obeyed: an option that
// is also the name of a file is refused instead of guessed at.
void refuseFilesNamedLikeOptions(const QStringList &arguments, const QList<Output> &outputs)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--"))
            return;
        if (takesFile(arg, outputs)) {
            ++i;
            continue;
        }
        if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-") && pathInfo(arg).exists)
            throw UsageProblem(QStringLiteral("\"%1\" is read as an option, but a file of that "
                                              "name is here too; to read the file, write ./%1 "
                                              "or put -- before it")
                                       .arg(printable(arg)));
    }
}

QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--"))
            break;
        const QString option = arg.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name)
            return arg;
    }
    return QLatin1Char('-') + name;
}

Options parseArguments(const QStringList &arguments)
{
    Options options;
    refuseFilesNamedLikeOptions(arguments, options.outputs);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QList<QCommandLineOption> fileOptions;
    for (const Output &output : std::as_const(options.outputs))
        fileOptions << QCommandLineOption(QString::fromLatin1(output.option).mid(2), QString(),
                                          QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{ QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions(fileOptions);
    parser.addOptions({ help, version });

    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const QString last = arguments.value((end < 0 ? arguments.size() : end) - 1);
    if (takesFile(last, options.outputs))
        throw UsageProblem(QStringLiteral("%1 needs a file name").arg(last));
    if (!parser.parse(QStringList{ QStringLiteral("clairdeck-report") } + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            throw UsageProblem(
                    QStringLiteral("unknown option \"%1\"; to name a file that starts with "
                                   "\"-\", put -- before it")
                            .arg(printable(
                                    typedOption(arguments, parser.unknownOptionNames().first()))));
        throw UsageProblem(parser.errorText());
    }

    for (qsizetype i = 0; i < options.outputs.size(); ++i) {
        const QStringList files = parser.values(fileOptions[i]);
        if (files.size() > 1)
            throw UsageProblem(QStringLiteral("%1 is given twice").arg(options.outputs[i].option));
        if (files.size() == 1 && files.first().isEmpty())
            throw UsageProblem(
                    QStringLiteral("%1 needs a file name").arg(options.outputs[i].option));
        options.outputs[i].file = nativePath(files.value(0));
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    for (const QString &input : parser.positionalArguments())
        options.inputs << nativePath(input);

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

} // namespace

int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const StrftimeFormats &formats, QIODevice *standardInput)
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
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }
    if (options.version) {
        out << "clairdeck-report " << CLAIRDECK_VERSION << '\n';
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }

    const Collected input = collectSessions(options.inputs, standardInput);
    try {
        QList<NamedOutput> named;
        for (const Output &output : options.outputs)
            named << NamedOutput{ output.option, output.file };
        if (const QString refused = outputOverInput(named, input); !refused.isEmpty())
            throw UsageProblem(refused);
    } catch (const UsageProblem &problem) {
        err << "clairdeck-report: " << problem.message << '\n';
        return UsageError;
    }
    for (const Problem &problem : input.skipped)
        err << where(problem) << ": " << printable(problem.message) << '\n';
    for (const Problem &note : input.notes)
        err << where(note) << ": note: " << printable(note.message) << '\n';
    if (input.sessions.isEmpty())
        err << "clairdeck-report: no saved sessions to report\n";
    else if (!input.skipped.isEmpty())
        err << "clairdeck-report: the report leaves out what "
            << (input.skipped.size() == 1 ? "this problem names" : "these problems name") << '\n';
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
        written = writeOutput(output.file, output.make(data), out, err) && written;
    }
    written = standardOutputWritten(out, err) && written;
    if (!written)
        return OutputFailed;
    return input.skipped.isEmpty() && !input.sessions.isEmpty() ? AllCounted : InputSkipped;
}

} // namespace report
