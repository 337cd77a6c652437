// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A modal box with the application title as caption, no icon and one "OK" that answers
// both Enter and Escape. Returns when the player has closed it.
void showMessage(const QString &text);

// The general error report: like showMessage but with a stop icon, and a full stop added
// when the message ends in a character that sorts after it (a letter or a digit).
void showErrorReport(const QString &message);

QString withClosingFullStop(const QString &message);

// A question in a box like showMessage's, answered with one of two buttons named by what
// they do. Enter and Escape choose the second, the one that changes nothing. True when the
// player chose the first.
bool askQuestion(const QString &text, const QString &yesButton, const QString &noButton);
