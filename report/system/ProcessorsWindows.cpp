// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Processors.h"

#include <windows.h>

#include <algorithm>
#include <bit>

namespace sys {

// The process's mask covers its processor group, at most 64 processors: enough for the few
// threads the report starts.
int usableProcessors()
{
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return 1;
    return std::max(1, std::popcount(static_cast<unsigned long long>(process)));
}

} // namespace sys
