// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/FileResult.h"

#include <string>

namespace sys {

// What a file call wrote outlives the program before the call returns. On POSIX the system
// holds it once written. In the browser the folder lives in memory and its copy in the
// browser's storage (IndexedDB) is brought up to date here; a storage that refuses (full, or
// not allowed) fails as a full disk does on Linux, and the folder in memory is put back as
// the storage holds it, so that nothing half-kept is left behind.
FileResult keepWrites(const std::string &fileName);

} // namespace sys
