// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"

#include <QFileInfo>

void Launcher::openInTextEditor(const QString &fileName)
{
#if defined(Q_OS_WIN)
    start({ QStringLiteral("C:\\windows\\notepad.exe"), { fileName } });
#else
    // The desktop's own opener picks the user's text editor for a .txt file.
    start({ QStringLiteral("xdg-open"), { QFileInfo(fileName).absoluteFilePath() } });
#endif
}

void SystemLauncher::start(const Launch &launch)
{
    std::vector<std::string> arguments;
    for (const QString &argument : launch.arguments)
        arguments.push_back(toSystemText(argument));
    sys::startDetached(toSystemText(launch.program), arguments);
}
