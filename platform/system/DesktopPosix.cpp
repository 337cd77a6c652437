// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sys {

bool startDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    // Everything the child needs is prepared before fork: after it, only exec and _exit.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    // A grandchild of its own session, so that it is never our zombie and outlives us.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) { }
    return waited != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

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
