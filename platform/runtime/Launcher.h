// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Not QDesktopServices: Qt Gui's, and on Windows it opens a text file in its default program.
// Starts other programs: the system's text editor on a file beside the program.
class Launcher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };

    virtual ~Launcher() = default;

    void openInTextEditor(const QString &fileName);

protected:
    virtual void start(const Launch &launch) = 0;
};

// Starts programs detached: the program neither waits for them nor checks whether they
// started, as the player sees whether the editor came up.
class SystemLauncher final : public Launcher
{
protected:
    void start(const Launch &launch) override;
};
