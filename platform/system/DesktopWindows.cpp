// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"

#include <windows.h>

namespace sys {

bool graphicalDisplayAvailable()
{
    return true;
}

bool processRunning(std::int64_t processId)
{
    if (processId <= 0 || processId > 0xffffffffLL)
        return false;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (!process)
        // A process that exists but may not be opened (another user's, a protected one) runs.
        return GetLastError() == ERROR_ACCESS_DENIED;
    // An ended process stays openable while anyone holds a handle to it; it is signalled.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

} // namespace sys
