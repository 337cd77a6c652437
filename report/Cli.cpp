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

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QHash>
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

// The file an output names, for telling two names of one file apart before it exists.
QString absoluteName(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool holdsSavedSession(const QString &path)
{
    QByteArray bytes;
    QString why;
    if (readRegularFile(path, largestSessionFile, bytes, &why) != sys::ReadOutcome::Read)
        return false;
    const ParsedFile parsed = parseSessionFile(bytes, path);
    return !parsed.rejected || !parsed.notASession;
}

// An output never replaces a file the report read, nor a saved session it was not given, nor
// another output: each would lose what it held.
void refuseOutputsOverInputs(const QList<Output> &outputs, const Collected &input)
{
    QHash<QString, const char *> written;
    for (const Output &output : outputs) {
        if (output.file.isEmpty() || output.file == QLatin1String("-"))
            continue;
        const PathInfo target = pathInfo(output.file);
        const QString name = target.exists ? target.canonical : absoluteName(output.file);
        if (const auto other = written.constFind(name); other != written.constEnd())
            throw UsageProblem(QStringLiteral("%1 and %2 name the same file, %3")
                                       .arg(QLatin1String(*other), QLatin1String(output.option),
                                            printable(output.file)));
        written.insert(name, output.option);
        if (!target.exists)
            continue;
        for (const InputFile &file : input.inputFiles) {
            if (target.id.known() && file.id == target.id)
                throw UsageProblem(
                        QStringLiteral("%1 %2 would write over %3, which this report reads; "
                                       "name another file")
                                .arg(QLatin1String(output.option), printable(output.file),
                                     printable(file.path)));
        }
        if (target.isRegularFile && holdsSavedSession(output.file))
            throw UsageProblem(QStringLiteral("%1 %2 would write over a saved session; name "
                                              "another file")
                                       .arg(QLatin1String(output.option), printable(output.file)));
    }
}

QString where(const Problem &problem)
{
    // Joined, not chained QString::arg(): a file name may hold "%1".
    return problem.line > 0
            ? printable(problem.file) + QLatin1Char(':') + QString::number(problem.line)
            : printable(problem.file);
}

// A disk that fills up takes part of a write without an error; only the write after it says
// why it stopped.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Every write and the flush are checked before the new file takes the old one's place: an
// output is whole or not there, and the file it would have replaced is kept. An existing file
// is therefore never written in place; only what is not a regular file (a device such as
// /dev/null) is, so that the message says what stops that very file.
bool writeFile(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    if (path == QLatin1String("-")) {
        // Checked with the rest of standard output. In pieces that end at a line end, so that
        // the CSV of a lab's record is not held a second time, twice as wide.
        constexpr qsizetype piece = 1 << 20;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.size();
            if (end - start > piece) {
                const qsizetype lineEnd = bytes.indexOf('\n', start + piece);
                end = lineEnd < 0 ? bytes.size() : lineEnd + 1;
            }
            out << QString::fromUtf8(bytes.constData() + start, end - start);
            start = end;
        }
        return true;
    }
    const PathInfo target = pathInfo(path);
    QString why;
    if (!target.exists || target.isRegularFile) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (writeAll(file, bytes) && file.flush() && file.error() == QFileDevice::NoError
                && file.commit())
                return true;
            why = file.errorString();
            file.cancelWriting();
        } else if (QFile existing(path); target.exists && !existing.open(QIODevice::Append)) {
            why = existing.errorString(); // what stops that very file, which stays as it is
        } else {
            why = target.exists ? QStringLiteral("no new copy can be made in its folder (%1)")
                                          .arg(file.errorString())
                                : file.errorString();
        }
    } else {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes)) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return true;
        }
        why = file.errorString();
    }
    err << "clairdeck-report: " << printable(path) << ": cannot be written: " << why << '\n';
    return false;
}

// The table, or the output sent to standard output, may not fit on a full disk or reach a
// closed standard output: that is a failed output too.
bool standardOutputWritten(QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    const QString why = out.device() ? out.device()->errorString() : QString();
    err << "clairdeck-report: standard output: cannot be written"
        << (why.isEmpty() ? QString() : QStringLiteral(": ") + why) << '\n';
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
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }
    if (options.version) {
        out << "clairdeck-report " << CLAIRDECK_VERSION << '\n';
        return standardOutputWritten(out, err) ? AllCounted : OutputFailed;
    }

    const Collected input = collectSessions(options.inputs, standardInput);
    try {
        refuseOutputsOverInputs(options.outputs, input);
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
        written = writeFile(output.file, output.make(data), out, err) && written;
    }
    written = standardOutputWritten(out, err) && written;
    if (!written)
        return OutputFailed;
    return input.skipped.isEmpty() && !input.sessions.isEmpty() ? AllCounted : InputSkipped;
}

} // namespace report
