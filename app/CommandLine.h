// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. Read before anything needs a display, so that the
// help, the version and a refusal need none. Qt's own options (-platform, -style, ...) are
// left to Qt.
struct CommandLine
{
    enum class Request { Play, Help, Version, Refused };

    Request request = Request::Play;
    QString text; // the help, the version, or why the command line is refused with the usage
    // Whether the program's windows go to a display: not when -platform names another kind of
    // platform (offscreen, vnc, ...) than the desktops'.
    bool needsDisplay = true;
};

// `arguments` with the program's name first, as main() has them.
CommandLine readCommandLine(const QStringList &arguments);

// The exit status of a refused command line.
constexpr int wrongCommandLine = 2;
