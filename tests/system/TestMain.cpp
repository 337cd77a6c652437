// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system code's tests, the same on every system. Started as
// `<program> --touch <file>` it only creates that file, and as `<program> --arguments <file>
// ...` it only writes its arguments as it reads them into that file (see unitsOf()), for the
// tests that start a program.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include "SystemTestSupport.h"
#include "report/system/FileNames.h"

#include <cstring>
#include <fstream>

#if defined(_WIN32)
#  include <windows.h>
#endif

namespace {
std::string programPath;
}

std::string testProgramPath()
{
#if defined(_WIN32)
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return utf8Of(std::filesystem::path(std::wstring(path, length)));
#else
    return programPath;
#endif
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--touch") == 0) {
        std::ofstream(pathOf(argv[2]), std::ios::binary) << "started\n";
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--arguments") == 0) {
        // Renamed when complete: the test waits for the name.
        const std::filesystem::path done = pathOf(argv[2]);
        std::filesystem::path part = done;
        part += ".part";
        std::ofstream(part, std::ios::binary) << unitsOf(sys::argumentNames(argc, argv));
        std::filesystem::rename(part, done);
        return 0;
    }
    programPath = utf8Of(std::filesystem::absolute(argv[0]));
    doctest::Context context(argc, argv);
    return context.run();
}
