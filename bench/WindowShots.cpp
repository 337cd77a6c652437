// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the first showing of every window, to compare pixel for pixel before and after a
// change to start-up: creates the ten windows as the program does, then shows each in turn
// (its first showing), saves what the screen holds and what the window renders, and hides it.
//   bench_window_shots FOLDER   writes FOLDER/<window>-screen.png, <window>-widget.png and
//                               <window>-controls.txt (every control's place and size)
#include "about/AboutWindow.h"
#include "about/OrderForm.h"
#include "about/PrintingNotice.h"
#include "app/OptionsWindow.h"
#include "app/StartScreen.h"
#include "app/Program.h"
#include "bench/BenchSupport.h"
#include "game/GameWindow.h"
#include "platform/widgets/Pictures.h"
#include "platform/widgets/ProgramWindow.h"
#include "session/NameWindow.h"
#include "session/SaveQuestion.h"
#include "session/SaveSessionWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <functional>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

void save(const QPixmap &picture, const QString &path)
{
    if (picture.isNull() || !picture.save(path))
        fail(QStringLiteral("cannot write ") + path);
}

// Every control's class, name, place and size, one a line, as shown.
void saveControls(const ProgramWindow *form, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(QStringLiteral("cannot write ") + path);
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        const QRect r = control->geometry();
        file.write(QStringLiteral("%1 %2 %3,%4 %5x%6 %7\n")
                           .arg(QString::fromLatin1(control->metaObject()->className()),
                                control->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(control->isVisible() ? QStringLiteral("shown")
                                                     : QStringLiteral("hidden"))
                           .toUtf8());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: bench_window_shots FOLDER"));
    const QDir folder(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    if (!QDir().mkpath(folder.path()))
        fail(QStringLiteral("cannot create ") + folder.path());
    QGuiApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    const BenchProgram program;

    Program &windows = program.windows();
    // Each window is built here, just before its first showing, as the program does.
    const std::function<ProgramWindow &()> inOrder[] = {
        [&]() -> ProgramWindow & { return windows.startScreen(); },
        [&]() -> ProgramWindow & { return windows.gameWindow(); },
        [&]() -> ProgramWindow & { return windows.optionsWindow(); },
        [&]() -> ProgramWindow & { return windows.nameWindow(); },
        [&]() -> ProgramWindow & { return windows.aboutWindow(); },
        [&]() -> ProgramWindow & { return windows.orderForm(); },
        [&]() -> ProgramWindow & { return windows.printingNotice(); },
        [&]() -> ProgramWindow & { return windows.saveQuestion(); },
        [&]() -> ProgramWindow & { return windows.saveSessionWindow(); },
    };
    for (const auto &windowOf : inOrder) {
        ProgramWindow *form = &windowOf();
        const QString name = QString::fromLatin1(form->metaObject()->className());
        form->showInFront();
        if (!QTest::qWaitForWindowExposed(form))
            fail(name + QStringLiteral(" was not shown"));
        // Let queued layout and paint work settle before taking the pictures.
        QTest::qWait(200);
        QScreen *screen = form->screen();
        save(screen->grabWindow(form->winId()),
             folder.filePath(name + QStringLiteral("-screen.png")));
        save(form->grab(), folder.filePath(name + QStringLiteral("-widget.png")));
        saveControls(form, folder.filePath(name + QStringLiteral("-controls.txt")));
        std::printf("%s %dx%d at %d,%d\n", qPrintable(name), form->width(), form->height(),
                    form->x(), form->y());
        form->hide();
        QTest::qWait(50);
    }
    return 0;
}
