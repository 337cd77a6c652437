// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

namespace sys {

bool startDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    std::wstring commandLine = wideFromUtf8(windowsCommandLine(program, arguments));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool graphicalDisplayAvailable()
{
    return true;
}

} // namespace sys
