// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowSet.h"
#include "platform/FolderLock.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Regional.h"
#include "platform/system/Desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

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
    // Before anything is written: a second program here would empty the first one's log.
    FolderLock folderLock;
    if (folderLock.tryLock() == FolderLock::Outcome::HeldByAnother) {
        showMessage(QStringLiteral("Clairdeck is already running in this folder."));
        return EXIT_FAILURE;
    }
    Regional::reload();
    WindowSet windows;
    return windows.run();
}
