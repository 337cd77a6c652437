// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The system's text editor, and the arguments that open a file in it.
QString editorProgram();
QStringList editorArguments(const QString &fileName);
