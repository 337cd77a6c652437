// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/EditorCommand.h"

QString editorProgram()
{
    return QStringLiteral("C:\\windows\\notepad.exe");
}

QStringList editorArguments(const QString &fileName)
{
    return { fileName };
}
