// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a process runs, and the display check.
#include "SystemTestSupport.h"
#include "platform/system/Desktop.h"

#include <doctest.h>

#include <cstdlib>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <sys/wait.h>
#  include <unistd.h>
#endif

// Checks process detection against real processes and the display check against a table of
// environment settings. The process test asks about numbers that can name no single process, about
// itself, and about a child that it starts and waits for before asking again. The display test
// replaces three environment variables for each row and puts them back at the end, because the
// environment is shared by the whole test program. Windows has no such variables to vary, so there
// one plain check takes the table's place.
TEST_CASE("a process runs until it has ended")
{
    CHECK_FALSE(sys::processRunning(0));
    CHECK_FALSE(sys::processRunning(-1));
#if defined(_WIN32)
    CHECK(sys::processRunning(GetCurrentProcessId()));
    TemporaryFolder folder;
    std::wstring commandLine = L"\"" + pathOf(testProgramPath()).wstring() + L"\" --touch x.txt";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    REQUIRE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &child));
    CloseHandle(child.hThread);
    // The wait is bounded, so a child that hangs fails the test after 20 seconds instead of
    // blocking it.
    REQUIRE(WaitForSingleObject(child.hProcess, 20000) == WAIT_OBJECT_0);
    // Still openable through our handle, but ended.
    CHECK_FALSE(sys::processRunning(child.dwProcessId));
    // Closed only after the check, since the open handle keeps Windows from giving the process
    // number to another process.
    CloseHandle(child.hProcess);
#else
    CHECK(sys::processRunning(::getpid()));
    CHECK(sys::processRunning(1)); // init: another user's process where we are not root
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    REQUIRE(child > 0);
    int status = 0;
    // Waiting also reaps the child. Until then it would remain as a zombie that still owns its
    // number.
    REQUIRE(::waitpid(child, &status, 0) == child);
    CHECK_FALSE(sys::processRunning(child));
#endif
}

#if !defined(_WIN32)
// A platform name that is set and not empty decides first: "offscreen" needs no display, while
// "xcb" and "wayland" without one are refused. An empty value counts as unset, for the platform as
// well as for the displays.
TEST_CASE("a graphical display is there when the session names one")
{
    struct Case
    {
        const char *platform;
        const char *display;
        const char *wayland;
        bool available;
    };
    // clang-format off
    const Case cases[] = {
        { nullptr,     nullptr, nullptr,     false },
        { nullptr,     ":0",    nullptr,     true },
        { nullptr,     "",      "",          false },
        { nullptr,     nullptr, "wayland-0", true },
        { "xcb",       nullptr, nullptr,     false },
        { "wayland",   nullptr, nullptr,     false },
        { "offscreen", nullptr, nullptr,     true },
        { "",          ":1",    nullptr,     true },
    };
    // clang-format on
    const char *names[] = { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" };
    std::string saved[3];
    // Keeps an unset variable apart from an empty one, as both are saved as an empty string.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char *value = std::getenv(names[i]);
        had[i] = value != nullptr;
        saved[i] = value ? value : "";
    }
    for (const Case &c : cases) {
        const char *values[] = { c.platform, c.display, c.wayland };
        // A null entry removes the variable, so a value from the previous row or from the session
        // cannot leak into this one.
        for (int i = 0; i < 3; ++i)
            values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
        CAPTURE(c.platform ? c.platform : "(unset)");
        CAPTURE(c.display ? c.display : "(unset)");
        CHECK(sys::graphicalDisplayAvailable() == c.available);
    }
    // CHECK does not leave the test case on failure, so this restoring loop is reached even when a
    // row fails.
    for (int i = 0; i < 3; ++i)
        had[i] ? ::setenv(names[i], saved[i].c_str(), 1) : ::unsetenv(names[i]);
}
#else
TEST_CASE("Windows always has its desktop")
{
    CHECK(sys::graphicalDisplayAvailable());
}
#endif
