// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FolderLock.h"
#include "platform/runtime/Launcher.h"
#include "platform/widgets/EventLoop.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Pictures.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RegionalChanges.h"
#include "platform/system/Desktop.h"
#include "session/RecordFormat.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether a program on another computer still runs cannot be seen from here; the player can
// go and look, or knows that it crashed or lost its power.
QString takeOverQuestion(const FolderLock::Holder &holder, const RegionalSettings &regional)
{
    const QString computer = holder.computer.isEmpty()
            ? QStringLiteral("another computer")
            : QStringLiteral("the computer \"%1\"").arg(holder.computer);
    const QString since = holder.since.isValid()
            ? QStringLiteral(" since %1 on %2")
                      .arg(regional.longTime(holder.since), regional.shortDate(holder.since))
            : QString();
    return QStringLiteral("Clairdeck on %1 has held this folder%2.\n\n"
                          "If it is still running there, starting here would empty the session "
                          "log it is writing. If it ended without letting go of the folder (a "
                          "power cut, a crash, a closed session), you can start here.\n\n"
                          "Has Clairdeck ended on that computer?")
            .arg(computer, since);
}

// Something the program did not make stands where its lock goes; the player is told where,
// and the program ends rather than start with the folder open to a second one.
QString obstructionMessage(const FolderLock &lock)
{
    QString what;
    switch (lock.obstruction()) {
    case FolderLock::Obstruction::Folder:
        what = QStringLiteral("A folder has that name now.\n\nMove or remove that folder");
        break;
    case FolderLock::Obstruction::Link:
        what = QStringLiteral("A link has that name now.\n\nRemove that link (what it points to "
                              "is not touched)");
        break;
    case FolderLock::Obstruction::SpecialFile:
    case FolderLock::Obstruction::None:
        what = QStringLiteral("Something that is not a file has that name now.\n\nMove or "
                              "remove it");
        break;
    }
    // The second lock stands beside the first only while a program takes the first over.
    const QString place = lock.obstructedPath() == lock.path()
            ? QStringLiteral("Clairdeck keeps the lock that lets one program at a time work in "
                             "this folder in the file \"%1\".")
            : QStringLiteral("Clairdeck takes over a lock left in this folder through the file "
                             "\"%1\".");
    return QStringLiteral("%1 %2, then start Clairdeck again.")
            .arg(place.arg(lock.obstructedPath()), what);
}

// The help, the version or a refusal of the command line: on standard output or standard
// error, which need no display; on Windows, where a program with windows has no console, in a
// message box.
int answer(const CommandLine &command, int argc, char *argv[])
{
    const bool refused = command.request == CommandLine::Request::Refused;
#if defined(Q_OS_WIN)
    QApplication application(argc, argv);
    if (refused)
        showErrorReport(command.text.trimmed());
    else
        showMessage(command.text.trimmed());
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    std::FILE *stream = refused ? stderr : stdout;
    const QByteArray text = command.text.toLocal8Bit();
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream)
                != static_cast<std::size_t>(text.size())
        || std::fflush(stream) != 0)
        return EXIT_FAILURE;
#endif
    return refused ? wrongCommandLine : EXIT_SUCCESS;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = readCommandLine(argumentsOf(argc, argv));
    if (command.request != CommandLine::Request::Play)
        return answer(command, argc, argv);
    // Qt aborts without a display; a player starting the program from a terminal gets a plain
    // sentence instead.
    if (command.needsDisplay && !sys::graphicalDisplayAvailable()) {
        std::fputs("Clairdeck needs a graphical display, and none was found (DISPLAY is not "
                   "set).\nStart it from a desktop session, or under Xvfb for testing.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QGuiApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("example.clairdeck.Clairdeck"));
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramLook();
    RegionalSettings regional;
    const RegionalChanges regionalChanges(regional);
    // Before anything is written: a second program here would empty the first one's log.
    const SystemClock clock;
    // The current folder by the name ".": its whole path may not be text (a folder named in
    // another encoding), and the folder may be renamed or moved while the program runs.
    FolderLock folderLock(QStringLiteral("."), clock);
    FolderLock::Outcome lock = folderLock.tryLock();
    while (lock == FolderLock::Outcome::HeldElsewhere) {
        if (!askQuestion(takeOverQuestion(folderLock.holder(), regional),
                         QStringLiteral("Yes, start here"), QStringLiteral("No, quit")))
            return endBeforeEventLoop(EXIT_FAILURE);
        lock = folderLock.takeOver();
    }
    if (lock == FolderLock::Outcome::Running) {
        showMessage(QStringLiteral("Clairdeck is already running in this folder."));
        return endBeforeEventLoop(EXIT_FAILURE);
    }
    if (lock == FolderLock::Outcome::Obstructed) {
        showMessage(obstructionMessage(folderLock));
        return endBeforeEventLoop(EXIT_FAILURE);
    }
    SystemLauncher launcher;
    Printer printer;
    // The program works in its current folder: its log, its record and its saved sessions are
    // there.
    Program windows({ clock, regional, launcher, printer },
                    { QStringLiteral("."), QStringLiteral("mid.cdk"), RecordFormat::fileName() });
    return windows.run();
}
