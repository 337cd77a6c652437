// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/EditorCommand.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"

// Chooses only the command; the virtual start() decides how it is launched, so a subclass can
// replace that step.
void Launcher::openInTextEditor(const QString &fileName)
{
    start({ editorProgram(), editorArguments(fileName) });
}

void SystemLauncher::start(const Launch &launch)
{
    // Arguments stay separate elements, in their given order, each converted on its own.
    std::vector<std::string> arguments;
    for (const QString &argument : launch.arguments)
        arguments.push_back(toSystemText(argument));
    sys::startDetached(toSystemText(launch.program), arguments);
}
