// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/FileResult.h"

#include <string>

namespace sys {

// What a file call wrote to `fileName` (or took out) outlives the program before the call
// returns. On POSIX the system holds it once written. In the browser the folder lives in
// memory and this one file's copy in the browser's storage (IndexedDB) is brought up to date
// here, and nothing else; a storage that refuses (full, not allowed, or the folder held by
// another tab) fails as a full disk does on Linux, and the file in memory is put back as the
// storage holds it, so that nothing half-kept is left behind.
FileResult keepWrites(const std::string &fileName);

} // namespace sys
