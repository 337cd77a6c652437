// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Storage.h"

namespace sys {

// The system has what write() and close() took; the program asks no more of it than the
// desktop program always has (the copy syncs its own file).
FileResult keepWrites(const std::string &)
{
    return {};
}

} // namespace sys
