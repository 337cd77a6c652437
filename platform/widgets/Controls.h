// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPushButton>

// A push button at a fixed geometry.
QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption);

// An edit box at a fixed geometry; a `maxLength` of 0 leaves its length unlimited.
QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength = 0);
