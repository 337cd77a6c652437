// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as the player gets it, ending once the start screen is painted.
// Keep in step with app/main.cpp. Built a second time as bench_start_screen, which creates
// the start screen alone, to tell what the nine hidden windows add.
#include "app/StartScreen.h"
#include "app/Program.h"
#include "bench/FirstPaint.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Launcher.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Pictures.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/RegionalSettings.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramLook();
    const RegionalSettings regional;
#ifdef BENCH_START_SCREEN_ONLY
    StartScreen startScreen;
    QuitAfterFirstPaint quit(&startScreen);
    startScreen.showInFront();
    return QApplication::exec();
#else
    const SystemClock clock;
    SystemLauncher launcher;
    Printer printer;
    Program windows({ clock, regional, launcher, printer },
                    { QDir::currentPath(), QStringLiteral("mid.cdk") });
    QuitAfterFirstPaint quit(&windows.startScreen());
    return windows.run();
#endif
}
