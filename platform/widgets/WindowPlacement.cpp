// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowPlacement.h"

#include <QDialog>

// The desktops show a window where it was put.
void showAtPlace(QWidget &window)
{
    window.show();
}

int execAtPlace(QDialog &dialog)
{
    return dialog.exec();
}

// A desktop's window system shows what repaint() drew at once.
void letPaintReachScreen(QWidget &) { }
