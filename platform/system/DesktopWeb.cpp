// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"

namespace sys {

// The page's canvas is the display. processRunning() has no meaning in a browser, which runs
// no processes: the web program's folder lock is the browser's own (Web Locks) and never asks.
bool graphicalDisplayAvailable()
{
    return true;
}

} // namespace sys
