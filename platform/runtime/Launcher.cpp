// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"

#include <QFileInfo>

namespace {

Launcher::Launch &recorded()
{
    static Launcher::Launch launch;
    return launch;
}

bool startingPrograms = true;

// Unchecked, as the editor is: the player sees whether it came up.
void startDetached(const Launcher::Launch &launch)
{
    std::vector<std::string> arguments;
    for (const QString &argument : launch.arguments)
        arguments.push_back(toSystemText(argument));
    sys::startDetached(toSystemText(launch.program), arguments);
}

} // namespace

void Launcher::openInTextEditor(const QString &fileName)
{
#if defined(Q_OS_WIN)
    const Launch launch{ QStringLiteral("C:\\windows\\notepad.exe"), { fileName } };
#else
    // The desktop's own opener picks the user's text editor for a .txt file.
    const Launch launch{ QStringLiteral("xdg-open"), { QFileInfo(fileName).absoluteFilePath() } };
#endif
    recorded() = launch;
    if (startingPrograms)
        startDetached(launch);
}

Launcher::Launch Launcher::lastLaunch()
{
    return recorded();
}

void Launcher::setStartingPrograms(bool enabled)
{
    startingPrograms = enabled;
}
