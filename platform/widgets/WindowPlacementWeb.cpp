// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowPlacement.h"

#include <QDialog>
#include <QEventLoop>
#include <emscripten.h>

// In the browser show() would fill the page: the normal state keeps the window's place.
void showAtPlace(QWidget &window)
{
    window.showNormal();
}

// QDialog::exec() shows the dialog through show(); this is exec() with the dialog shown in its
// normal state. With asyncify the loop waits in the browser's event loop, and the handler
// that opened the dialog goes on after it closes, as on the desktop.
int execAtPlace(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.showNormal();
    if (dialog.isVisible())
        loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

// Qt draws its windows onto the page's canvas on the browser's next animation frame, which
// comes only while the handler waits (asyncify): two frames at 60 per second.
void letPaintReachScreen(QWidget &)
{
    emscripten_sleep(34);
}
