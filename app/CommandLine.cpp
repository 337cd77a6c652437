// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

// The options Qt's application objects take from the command line (with their values), which
// the program passes on to them untouched.
const char *const qtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme",
    "plugin",      "qmljsdebugger",      "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",
    "display",     "geometry",           "style",
    "stylesheet",
};
// Kept apart from the list above because these take no value: declared with one, such an option
// would swallow the word after it.
const char *const qtFlags[] = { "reverse", "widgetcount" };

// The installed command on Linux is a launcher that starts the program in the player's folder
// and answers --chance-report itself.
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
constexpr bool launched = false;
#else
// Decides at compile time whether --chance-report appears in the usage, the help and the parser,
// so the three agree.
constexpr bool launched = true;
#endif

// Ends with a line break, since both the help and the refusal text go on directly after it.
QString usage()
{
    return launched ? QStringLiteral("Usage: clairdeck [--chance-report] [-h|--help] [--version]\n")
                    : QStringLiteral("Usage: Clairdeck [-h|--help] [--version]\n");
}

// Put together in pieces so that the --chance-report entry can stand at the head of the options,
// and only where that option exists.
QString help()
{
    QString text =
            usage()
            + QStringLiteral(
                    "\n"
                    "Tests and trains your ability to guess hidden cards: five face-down cards\n"
                    "are dealt from five symbols, you name a symbol for each card, reveal, and\n"
                    "see the share of right guesses. The program works in the folder it is\n"
                    "started in: it keeps its session log mid.cdk there, saves each session\n"
                    "there as <session name>.txt, and keeps the record of every spread played,\n"
                    "saved or not, in played.cdk.\n"
                    "\n"
                    "Options:\n");
    if (launched)
        text += QStringLiteral(
                "  --chance-report  write the chance report over the saved sessions as a\n"
                "                   page in the player's folder and open it in the web\n"
                "                   browser\n");
    return text
            + QStringLiteral(
                    "  -h, --help       show this text\n"
                    "  --version        show the version\n"
                    "\n"
                    "Qt's own options, such as -platform and -style, are taken as Qt takes "
                    "them.\n"
                    "\n"
                    "Exit status: 0 when the player leaves the program; 1 when it cannot "
                    "start;\n"
                    "2 wrong command line.\n");
}

// The option as it was typed ("-x", "--bogus=1"), for the unknown one the parser names.
QString typedOption(const QStringList &arguments, const QString &name)
{
    // The first argument is the program's name and is passed over.
    for (const QString &argument : arguments.mid(1)) {
        // Words after a bare "--" are not options, whatever they look like.
        if (argument == QLatin1String("--"))
            break;
        // "--bogus=1" is cut to "--bogus" and then stripped to "bogus", the form in which the
        // parser reports unknown names. The untouched argument is what gets returned.
        QString option = argument.section(QLatin1Char('='), 0, 0);
        while (option.startsWith(QLatin1Char('-')))
            option.remove(0, 1);
        // The dash is tested as well, because a plain word "bogus" would compare equal after the
        // stripping.
        if (argument.startsWith(QLatin1Char('-')) && option == name)
            return argument;
    }
    return QLatin1String("--") + name;
}

// The reason is inserted before the usage is appended, so the final text is the reason, the usage
// line and the hint, each on its own line.
CommandLine refused(const QString &why)
{
    return { CommandLine::Request::Refused,
             QStringLiteral("Clairdeck: %1\n").arg(why) + usage()
                     + QStringLiteral("Try --help for more.\n") };
}

} // namespace

// The checks run in a fixed order: parse errors, stray words, --chance-report, help, version,
// play. A mistake therefore wins over a request, and "--help extra" is refused instead of showing
// the help. parse() only reports its result; it neither prints nor ends the program, which is left
// to the caller.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // As Qt reads its own: -platform is one option, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{ QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption versionOption(QStringLiteral("version"));
    parser.addOptions({ helpOption, versionOption });
    // Reaches the program only when it is started without its launcher.
    const QCommandLineOption chanceReportOption(QStringLiteral("chance-report"));
    // Elsewhere the option stays undeclared and is refused as unknown.
    if (launched)
        parser.addOption(chanceReportOption);
    // Declaring the value makes the parser consume it. Without that, the "xcb" of "-platform xcb"
    // would be left over as a stray word and refused.
    for (const char *name : qtOptionsWithValue)
        parser.addOption(
                QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char *name : qtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    // The parser expects the program's name first, so an empty list is given one.
    if (!parser.parse(arguments.isEmpty() ? QStringList{ QStringLiteral("Clairdeck") }
                                          : arguments)) {
        // Only the first unknown option is named. Other errors, such as a last option lacking its
        // value, use the parser's own text.
        if (!parser.unknownOptionNames().isEmpty())
            return refused(
                    QStringLiteral("unknown option \"%1\"")
                            .arg(typedOption(arguments, parser.unknownOptionNames().first())));
        return refused(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("unexpected \"%1\": the program takes no file or other "
                                      "argument")
                               .arg(parser.positionalArguments().first()));
    // The constant is tested first because the parser knows this option only when it is true.
    if (launched && parser.isSet(chanceReportOption))
        return refused(QStringLiteral("--chance-report is answered by the clairdeck command, "
                                      "which starts this program in the player's folder"));
    // With both given, help goes before version.
    if (parser.isSet(helpOption))
        return { CommandLine::Request::Help, help() };
    if (parser.isSet(versionOption))
        return { CommandLine::Request::Version,
                 QStringLiteral("Clairdeck %1\n").arg(QLatin1String(CLAIRDECK_VERSION)) };
    CommandLine play;
    // Qt takes the platform only as a word of its own after -platform (or --platform).
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == QLatin1String("-platform")
            || arguments[i] == QLatin1String("--platform")) {
            // Platform parameters follow a colon, so "offscreen:size=800x600" is compared as
            // "offscreen".
            const QString platform = arguments[i + 1].section(QLatin1Char(':'), 0, 0);
            // The prefix test also covers names such as "wayland-egl". The result is assigned
            // afresh for each -platform, so the last one counts.
            play.needsDisplay = platform == QLatin1String("xcb")
                    || platform.startsWith(QLatin1String("wayland"));
            // Steps over the value, so that it is not examined as an option itself.
            ++i;
        }
    }
    return play;
}
