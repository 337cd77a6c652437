// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/EditorCommand.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"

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
    const Launch launch{ editorProgram(), editorArguments(fileName) };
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
