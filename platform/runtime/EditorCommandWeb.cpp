// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/EditorCommand.h"

// A browser has no text editor to start: the text file, served beside the page, opens in a
// new tab of the browser (SystemLauncher in LauncherWeb.cpp), named by its address relative
// to the page.
QString editorProgram()
{
    return QStringLiteral("window.open");
}

QStringList editorArguments(const QString &fileName)
{
    return { fileName };
}
