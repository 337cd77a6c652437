// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/EditorCommand.h"

#include <QFileInfo>

// The desktop's own opener picks the user's text editor for a .txt file.
QString editorProgram()
{
    return QStringLiteral("xdg-open");
}

QStringList editorArguments(const QString &fileName)
{
    return { QFileInfo(fileName).absoluteFilePath() };
}
