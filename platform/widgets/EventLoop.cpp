// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/EventLoop.h"

#include <QCoreApplication>

void quitEventLoop()
{
    QCoreApplication::quit();
}

int endBeforeEventLoop(int status)
{
    return status;
}
