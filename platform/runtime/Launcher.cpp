// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/EditorCommand.h"

#include <QProcess>

#if defined(Q_OS_WIN)
#  include <windows.h>
#endif

// Chooses only the command; the virtual start() decides how it is launched, so a subclass can
// replace that step.
void Launcher::openInTextEditor(const QString &fileName)
{
    start({ editorProgram(), editorArguments(fileName) });
}

void SystemLauncher::start(const Launch &launch)
{
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
#if defined(Q_OS_WIN)
    // As from the desktop: a normal window, none of our handles, not Qt's hidden console.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->inheritHandles = FALSE;
        arguments->flags = 0;
        arguments->startupInfo->dwFlags = STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWNORMAL;
    });
#endif
    process.startDetached();
}
