// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up figures: the least a Qt Widgets program needs to put a window of
// the start screen's size on the screen.
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(515, 356);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return QApplication::exec();
}
