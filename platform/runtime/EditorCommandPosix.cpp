// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/EditorCommand.h"

#include <QFileInfo>

// The desktop's own opener picks the user's text editor for a .txt file.
QString editorProgram()
{
    return QStringLiteral("xdg-open");
}

// The whole path, which an editor that already runs elsewhere can open too; but a folder whose
// name is not text has no whole path in a QString, and there the name as given, which the
// editor started in this folder finds.
QStringList editorArguments(const QString &fileName)
{
    const QString whole = QFileInfo(fileName).absoluteFilePath();
    if (!QFileInfo::exists(whole) && QFileInfo::exists(fileName))
        return { fileName };
    return { whole };
}
