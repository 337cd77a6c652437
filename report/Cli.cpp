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
#include <QHash>

#include <algorithm>
#include <iterator>

namespace report {
namespace {

// An option that names a file: --<name> FILE.
struct FileOption
{
    // Without the dashes, which typed() adds. It is also the key under which Options::files holds
    // the files given.
    const char *name;
    const char *file; // what the usage calls the file
    // A line break in this text is allowed: helpText() indents what follows it to the text column.
    const char *help;
    bool repeatable = false; // may be given more than once
};

// What an output is made from.
struct Made
{
    // The members only refer to runReport()'s own objects, so a Made must not outlive that call.
    const ReportData &data;
    const Collected &input;
    const QStringList &inputs; // as named on the command line
};

// Every output the report writes besides its table, each once: the option that asks for it,
// whether it has something to say when there is no session to report, and how it is made.
struct OutputKind
{
    FileOption option;
    // When false, runReport() skips the output if no session was played, even though its file was
    // named.
    bool withoutSessions;
    // A plain function pointer, so the lambdas in the table cannot capture: what they need has to
    // come through Made.
    QByteArray (*make)(const Made &);
};

// A row here is enough to add an output: the parser, the usage line, the help and the writing loop
// all walk this table. Its order is the order in which they are listed and written.
const OutputKind outputKinds[] = {
    { { "csv", "FILE", "also write the table for spreadsheets (UTF-8, comma-separated)" },
      false,
      [](const Made &made) { return csvReport(made.data); } },
    { { "chart", "FILE.svg", "also draw the hit rates as an SVG picture" },
      false,
      [](const Made &made) { return svgChart(made.data); } },
    // With nothing to report, the page says how to get started.
    { { "html", "FILE.html", "also write the whole report as one page for a web browser" },
      true,
      [](const Made &made) { return htmlReport(made.data, made.input, made.inputs); } },
};

// Options that name a file to read besides the sessions; runReport finds the files named in
// Options::files by the option's name.
const QList<FileOption> inputOptions{
    { "record", "FILE", "also read this record of play (played.cdk) from elsewhere", true },
};

// The one list behind the parser, the usage line and the help, outputs first. Built from both
// tables, it keeps what is accepted and what is documented in step.
QList<FileOption> fileOptions()
{
    QList<FileOption> options;
    for (const OutputKind &output : outputKinds)
        options << output.option;
    return options + inputOptions;
}

QString typed(const FileOption &option)
{
    return QLatin1String("--") + QLatin1String(option.name);
}

QString usageLine()
{
    QString usage = QStringLiteral("Usage: clairdeck-report");
    for (const FileOption &option : fileOptions())
        usage += QStringLiteral(" [%1 %2]").arg(typed(option), QLatin1String(option.file));
    return usage + QStringLiteral(" SESSION.txt|FOLDER|-...\n");
}

QString helpText()
{
    QString help = QStringLiteral(
            "\n"
            "Reads sessions saved by Clairdeck and tells how the hits compare with chance\n"
            "(each card is a hit one time in five). A FOLDER stands for every saved session\n"
            "(*.txt) in it, and for its record of play (played.cdk), which holds every\n"
            "spread revealed, saved or not; - reads one saved session from standard input.\n"
            "\n"
            "Prints each session in date order with its hit rate and exact 95 % range, then\n"
            "totals per player and for all players with the z score, the exact binomial\n"
            "probabilities P(X>=hits) and P(X<=hits) for that many cards, the evidence\n"
            "against chance at the end of the record and p anytime, the chance that luck\n"
            "alone ever reached that evidence however the player stopped, and a plain\n"
            "verdict taken from p anytime (for k players, from k times it).\n"
            "\n"
            "Options:\n");
    // Two spaces, 16 columns for the option and two more put the text at column 20, which is what
    // the indent of continued lines must match. "--html FILE.html" fills the 16 exactly; a longer
    // option would push its text to the right.
    const auto row = [&](const QString &option, const QString &text) {
        const QString indent(20, QLatin1Char(' '));
        help += QLatin1String("  ") + option.leftJustified(16) + QLatin1String("  ")
                + QString(text).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent)
                + QLatin1Char('\n');
    };
    for (const FileOption &option : fileOptions())
        row(typed(option) + QLatin1Char(' ') + QLatin1String(option.file),
            QLatin1String(option.help));
    row(QStringLiteral("-h, --help"), QStringLiteral("show this text"));
    row(QStringLiteral("--version"), QStringLiteral("show the version"));
    row(QStringLiteral("--"),
        QStringLiteral("what follows is a file or folder, even if it starts with -\n"
                       "(or write ./-name.txt)"));
    return help
            + QStringLiteral(
                    "\n"
                    "An output FILE of - writes that output to standard output instead of the "
                    "table.\n"
                    "\n"
                    "Exit status: 0 all input counted; 1 some input was skipped (see the "
                    "messages)\n"
                    "or there was nothing to report; 2 wrong command line; 3 an output file "
                    "could\n"
                    "not be written.\n");
}

struct Options
{
    QStringList inputs;
    // An option that was not given has no entry, so value(0) of its list is an empty string. Only
    // a repeatable option can hold more than one file.
    QHash<QString, QStringList> files; // by option name; "-" is standard output
    bool help = false;
    bool version = false;
};

// Thrown when the command line cannot be obeyed. runReport() catches it, prints the message and
// returns UsageError.
class UsageProblem
{
public:
    explicit UsageProblem(QString text) : message(std::move(text)) { }
    QString message;
};

// True only for the bare option, whose file is the next argument. "--csv=a.csv" brings its file
// along and does not match.
bool takesFile(const QString &argument)
{
    const QList<FileOption> options = fileOptions();
    return std::any_of(options.cbegin(), options.cend(),
                       [&](const FileOption &option) { return argument == typed(option); });
}

// Everything before "--" that starts with "-" is an option. A shell pattern such as *.txt can
// hand over a file named like one ("--html=ok.txt"), which would then be obeyed: an option that
// is also the name of a file is refused instead of guessed at.
void refuseFilesNamedLikeOptions(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--"))
            return;
        if (takesFile(arg)) {
            // The next argument is this option's file, not an option itself: in "--csv -a.csv" the
            // name is passed over even if such a file exists.
            ++i;
            continue;
        }
        // A lone "-" means standard input and is let through even beside a file of that name.
        if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-") && pathInfo(arg).exists)
            throw UsageProblem(QStringLiteral("\"%1\" is read as an option, but a file of that "
                                              "name is here too; to read the file, write ./%1 "
                                              "or put -- before it")
                                       .arg(printable(arg)));
    }
}

// The parser reports an unknown option by its bare name; this finds the argument as the user wrote
// it, for the message. For the name "htm", "--htm=a.html" is cut at the "=" to compare and then
// returned whole.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--"))
            break;
        const QString option = arg.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name)
            return arg;
    }
    // No argument matched, so the name is shown with a single dash.
    return QLatin1Char('-') + name;
}

// "--a, --b and --c"
QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
            + names.last();
}

// Checks the arguments, lets Qt parse them, then applies the rules Qt does not know: no output
// twice, no empty file name, one output at most on standard output, and at least one input. The
// first rule broken throws UsageProblem.
Options parseArguments(const QStringList &arguments)
{
    refuseFilesNamedLikeOptions(arguments);

    QCommandLineParser parser;
    // Makes "-html" mean the same as "--html" instead of a row of one-letter options starting with
    // -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Giving a value name is what makes the parser expect a value. The word itself is not shown,
    // as usageLine() and helpText() write their own text.
    for (const FileOption &option : fileOptions())
        parser.addOption(
                QCommandLineOption(QLatin1String(option.name), QString(), QStringLiteral("FILE")));
    const QCommandLineOption help(QStringList{ QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({ help, version });

    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    // The last argument before "--", or the last of all without one. In "--csv -- a.txt" that is
    // "--csv", which has no file. With no arguments the index is -1 and value() gives an empty
    // string, which matches no option.
    const QString last = arguments.value((end < 0 ? arguments.size() : end) - 1);
    if (takesFile(last))
        throw UsageProblem(QStringLiteral("%1 needs a file name").arg(last));
    // The parser takes the first entry for the program's name and skips it, so one is put in
    // front.
    if (!parser.parse(QStringList{ QStringLiteral("clairdeck-report") } + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            throw UsageProblem(
                    QStringLiteral("unknown option \"%1\"; to name a file that starts with "
                                   "\"-\", put -- before it")
                            .arg(printable(
                                    typedOption(arguments, parser.unknownOptionNames().first()))));
        throw UsageProblem(parser.errorText());
    }

    Options options;
    for (const FileOption &option : fileOptions()) {
        const QStringList files = parser.values(QLatin1String(option.name));
        // A second file for an output is refused rather than one silently winning; "record" may be
        // repeated and collects its files.
        if (files.size() > 1 && !option.repeatable)
            throw UsageProblem(QStringLiteral("%1 is given twice").arg(typed(option)));
        for (const QString &file : files) {
            // "--csv=" would give an empty name, and runReport() takes an empty name to mean that
            // the output was not asked for.
            if (file.isEmpty())
                throw UsageProblem(QStringLiteral("%1 needs a file name").arg(typed(option)));
            options.files[QLatin1String(option.name)] << nativePath(file);
        }
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    for (const QString &input : parser.positionalArguments())
        options.inputs << nativePath(input);

    QStringList outputs;
    qsizetype toStandardOutput = 0;
    for (const OutputKind &output : outputKinds) {
        outputs << typed(output.option);
        // Adds 1 for an output sent to "-" and 0 otherwise. "--csv - --html -" makes 2 and is
        // refused, because the two would run together in one stream.
        toStandardOutput += options.files.value(QLatin1String(output.option.name)).value(0)
                == QLatin1String("-");
    }
    if (toStandardOutput > 1)
        throw UsageProblem(QStringLiteral("only one of %1 can write to standard output (-)")
                                   .arg(listed(outputs)));
    // Help and version need no input, so they are let through without any.
    if (!options.help && !options.version && options.inputs.isEmpty())
        throw UsageProblem(QStringLiteral("name at least one saved session or folder"));
    return options;
}

// A problem with a line number reads "a.txt:12"; one without, such as a file that could not be
// read, is named by its file alone.
QString where(const Problem &problem)
{
    // Joined, not chained QString::arg(): a file name may hold "%1".
    return problem.line > 0
            ? printable(problem.file) + QLatin1Char(':') + QString::number(problem.line)
            : printable(problem.file);
}

} // namespace

// Runs in a fixed order: parse, answer help or version, read all input, refuse outputs that clash
// with it, report problems, then write. Nothing is written to a named file before that refusal has
// had its chance. Text goes to the two streams passed in, and the return value is the exit status.
int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const StrftimeFormats &formats, QIODevice *standardInput)
{
    Options options;
    try {
        options = parseArguments(arguments);
    } catch (const UsageProblem &problem) {
        err << "clairdeck-report: " << problem.message << '\n'
            << usageLine() << "Try --help for more.\n";
        return UsageError;
    }
    if (options.help) {
        out << usageLine() << helpText();
        // Even the help can fail to arrive, for instance on a full disk, and that counts as a
        // failed output.
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }
    if (options.version) {
        out << "clairdeck-report " << CLAIRDECK_VERSION << '\n';
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }

    // A lookup without "--record" gives an empty list, so no extra record is read.
    const Collected input = collectSessions(options.inputs, standardInput,
                                            options.files.value(QStringLiteral("record")));
    const bool nothingPlayed = sessionsPlayed(input).isEmpty();
    const auto fileOf = [&](const OutputKind &output) {
        return options.files.value(QLatin1String(output.option.name)).value(0);
    };
    try {
        QList<NamedOutput> named;
        for (const OutputKind &output : outputKinds)
            named << NamedOutput{ typed(output.option), fileOf(output) };
        // The text is empty when no output clashes. The check needs the collected input, so it
        // cannot be part of parseArguments(). Its refusal is caught just below and, unlike a
        // parsing error, printed without the usage line.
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
    // With no session at all, the remark about what the report leaves out would make no sense, so
    // only one of the two is printed.
    if (nothingPlayed)
        err << "clairdeck-report: no saved sessions to report\n";
    else if (!input.skipped.isEmpty())
        err << "clairdeck-report: the report leaves out what "
            << (input.skipped.size() == 1 ? "this problem names" : "these problems name") << '\n';
    err.flush(); // before the report, when both go to one terminal

    const ReportData data = buildReport(input, formats);
    const bool toStandardOutput = std::any_of(
            std::cbegin(outputKinds), std::cend(outputKinds),
            [&](const OutputKind &output) { return fileOf(output) == QLatin1String("-"); });
    // The table gives way when an output has taken standard output, which would otherwise hold two
    // formats. It is also left out when there is nothing to list.
    if (!nothingPlayed && !toStandardOutput)
        writeTextReport(out, data);

    bool written = true;
    const Made made{ data, input, options.inputs };
    for (const OutputKind &output : outputKinds) {
        const QString file = fileOf(output);
        // An empty name means the option was not given. Without sessions only the outputs marked
        // for it go on, which here is the HTML page.
        if (file.isEmpty() || (nothingPlayed && !output.withoutSessions))
            continue;
        // The call stands left of && so that it runs even after an earlier output has failed: one
        // bad path does not cost the user the other files.
        written = writeOutput(file, output.make(made), out, err) && written;
    }
    // Also called first, so standard output is checked whatever happened to the files.
    written = standardOutputWritten(out, err) && written;
    // A failed output outranks skipped input: with both, the status is OutputFailed.
    if (!written)
        return OutputFailed;
    // Full success needs both: nothing skipped and at least one session played.
    return input.skipped.isEmpty() && !nothingPlayed ? AllCounted : InputSkipped;
}

} // namespace report
