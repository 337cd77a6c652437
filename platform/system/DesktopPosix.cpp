// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <sys/types.h>

namespace sys {

bool graphicalDisplayAvailable()
{
#if defined(__APPLE__)
    return true;
#else
    // A platform other than the desktop ones (offscreen, a VNC server) needs no display.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb"
        && std::string_view(platform) != "wayland")
        return true;
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
#endif
}

bool processRunning(std::int64_t processId)
{
    if (processId <= 0 || static_cast<pid_t>(processId) != processId)
        return false;
    // A process of another user answers EPERM: it runs all the same.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno != ESRCH;
}

} // namespace sys
