// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/RegionalSettings.h"

// RegionalSettings formats that do not depend on the machine's locale: the 24-hour time 14:03:27
// and the date 15.12.2026, on every system.
inline RegionalSettings fixedRegional()
{
    return RegionalSettings([] {
#if defined(_WIN32)
        return sys::RegionalFormats::withFormats("HH:mm:ss", "dd.MM.yyyy");
#else
        return sys::RegionalFormats::withFormats("%H:%M:%S", "%d.%m.%Y");
#endif
    });
}
