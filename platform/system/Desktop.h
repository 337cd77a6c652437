// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace sys {

// Qt aborts where it finds no display, and its test of a running process is QLockFile's own.

// Whether a graphical display is there to open windows on. Always so on Windows; on X11 and
// Wayland desktops the session names its display in the environment.
bool graphicalDisplayAvailable();

// Whether a process with this id runs on this computer now (also one of another user).
bool processRunning(std::int64_t processId);

} // namespace sys
