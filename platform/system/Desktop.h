// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sys {

// Starts a program with its arguments, detached: it runs on its own, in a normal window
// where it has one, and is never waited for. Whether it could be started is all that is
// reported.
bool startDetached(const std::string &program, const std::vector<std::string> &arguments);

// The command line Windows starts a program with: the parts joined by blanks, a part quoted
// only when it holds a blank, a tab or a quote (as the C runtime reads it back).
std::string windowsCommandLine(const std::string &program,
                               const std::vector<std::string> &arguments);

// Whether a graphical display is there to open windows on. Always so on Windows; on X11 and
// Wayland desktops the session names its display in the environment.
bool graphicalDisplayAvailable();

// Whether a process with this id runs on this computer now (also one of another user).
bool processRunning(std::int64_t processId);

} // namespace sys
