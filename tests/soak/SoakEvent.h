// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QWidget;
class SoakRandom;
class ProgramWindow;

// One thing a player does to the program.
struct SoakEvent
{
    enum class Act {
        Click,
        Move,
        Press,
        Type,
        Paste,
        Clear,
        Enter,
        Key,
        Choose,
        CloseBox,
        Restore
    };

    Act act = Act::Click;
    QString window; // "gameWindow"
    QString control; // designer name; for pointer events, the picture aimed at
    QPoint at; // pointer events: where in the window
    QString text; // typed or pasted
    bool replace = false; // the typing or pasting replaces the whole text
    int choice = 0; // combo box item
    int key = 0; // Tab, Backtab, Space or Return, to whatever has the focus

    // A short line such as "click gameWindow.card2CrossButton" or
    // "type saveSessionWindow.sessionNameEdit 'ab*'".
    QString describe() const;
};

// A text in quotes as the event list shows it: at most 40 characters, anything unprintable
// as \uXXXX.
QString quotedText(const QString &text);

// Where a key pressed in the window goes: the focused control, or the window itself.
QWidget *keyTarget(ProgramWindow *window);

// The program's windows that a player can reach, by name; null when there is none of that
// name (or the program is not there).
ProgramWindow *windowNamed(const QString &name);
QWidget *controlOf(const SoakEvent &event);

// A random event on one of the visible windows, picked as a player at the screen might. An
// event with an empty window means that no window of the program is visible.
SoakEvent randomEvent(SoakRandom &random);

// The pointer movement that leads up to a click or a press: a press at a new place is seen
// by the program only after the pointer has moved there, which may light a start-screen word.
void approach(const SoakEvent &event);
// The event itself; any handler it starts runs here.
void perform(const SoakEvent &event);
