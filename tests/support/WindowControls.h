// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window's controls are private; tests find them by the object name each carries, its
// member's name in the window class ("revealButton"). A control that is missing, named twice
// or of another type stops the test at once with its name and the window's: nothing the test
// does after that would mean anything.

#include <QMetaObject>
#include <QString>

class FittedLabel;
class GlyphButton;
class PictureView;
class QLineEdit;
class QPushButton;
class QWidget;

namespace WindowControlsDetail {

QWidget *findControl(const QWidget &window, const QString &name, const QMetaObject &type);

} // namespace WindowControlsDetail

template<typename Control>
Control *control(const QWidget &window, const QString &name)
{
    return static_cast<Control *>(
            WindowControlsDetail::findControl(window, name, Control::staticMetaObject));
}

QPushButton *button(const QWidget &window, const QString &name);
FittedLabel *label(const QWidget &window, const QString &name);
QLineEdit *edit(const QWidget &window, const QString &name);
PictureView *picture(const QWidget &window, const QString &name);

// The game window's cards, 1 to 5 from the left; a guess button by its symbol's code, 0 to 4
// (game/Symbols.h).
GlyphButton *guessButton(const QWidget &gameWindow, int card, int code);
PictureView *cardImage(const QWidget &gameWindow, int card);
FittedLabel *guessLabel(const QWidget &gameWindow, int card);
