// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Starts the system's text editor on a file beside the program, detached: the program
// neither waits for it nor checks whether it started.
namespace Launcher {

void openInTextEditor(const QString &fileName);

struct Launch
{
    QString program;
    QStringList arguments;
};
// The last program started this way, so that callers can be checked without an editor.
Launch lastLaunch();
// Tests turn real starting off; the launch is still recorded.
void setStartingPrograms(bool enabled);

} // namespace Launcher
