// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time from a press on "Test & Train" to the game window's first paint, in one start of
// the program: the press happens once the start screen stands painted, and the time ends when
// the game window's first paint has been handled. Prints "play-click-ms <ms>".

#include "app/StartScreen.h"
#include "app/Program.h"
#include "bench/BenchSupport.h"
#include "game/GameWindow.h"
#include "platform/widgets/PictureView.h"
#include "platform/widgets/Pictures.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {

// Stops the clock after the first paint of any window captioned `caption` has run.
class FirstPaintOf : public QObject
{
public:
    FirstPaintOf(QString caption, QElapsedTimer &clock)
        : m_caption(std::move(caption)), m_clock(clock)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()
            && widget->windowTitle() == m_caption) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [this] {
                std::printf("play-click-ms %.3f\n",
                            static_cast<double>(m_clock.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QString m_caption;
    QElapsedTimer &m_clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    const BenchProgram program;
    StartScreen &start = program.windows().startScreen();
    start.showInFront();
    if (!QTest::qWaitForWindowExposed(&start))
        fail(QStringLiteral("the start screen was not shown"));
    QTest::qWait(100);

    PictureView *testTrainLit = picture(start, QStringLiteral("testTrainLit"));
    QElapsedTimer clock;
    const FirstPaintOf gamePainted(QStringLiteral("Clairdeck 1.0..."), clock);
    QTimer::singleShot(0, &start, [&] {
        testTrainLit->show();
        clock.start();
        QTest::mousePress(testTrainLit, Qt::LeftButton);
    });
    return QApplication::exec();
}
