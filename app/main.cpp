// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include <QApplication>
#include <QDir>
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
    return QStringLiteral("Clairdeck keeps the lock that lets one program at a time work in "
                          "this folder in the file \"%1\". %2, then start Clairdeck again.")
            .arg(QDir::toNativeSeparators(lock.path()), what);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt aborts without a display; a player starting the program from a terminal gets a plain
    // sentence instead.
    if (!sys::graphicalDisplayAvailable()) {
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
    FolderLock folderLock(QDir::currentPath(), clock);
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
    // The program works in its current folder: its log and its saved sessions are there.
    Program windows({ clock, regional, launcher, printer },
                    { QDir::currentPath(), QStringLiteral("mid.cdk") });
    return windows.run();
}
