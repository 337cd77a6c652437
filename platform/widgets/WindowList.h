// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The program's top-level windows in the order they were made: the first is the main window,
// whose closing ends the program, and minimising takes every visible window along.
namespace WindowList {

void add(QWidget *window);
// Forgets every window; deleting them is their owner's business.
void clear();
QWidget *mainWindow();

// Hides every window and stops the event loop after the current event.
void endProgram();
void minimizeAll();
// A window that leaves the minimised state brings the others back with it.
void restoreTogether(QWidget *restored);

} // namespace WindowList
