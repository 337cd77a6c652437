// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace {

Launcher::Launch &recorded()
{
    static Launcher::Launch launch;
    return launch;
}

bool startingPrograms = true;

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
        QProcess::startDetached(launch.program, launch.arguments);
}

Launcher::Launch Launcher::lastLaunch()
{
    return recorded();
}

void Launcher::setStartingPrograms(bool enabled)
{
    startingPrograms = enabled;
}
