// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sys {

// What went wrong with a file, sorted into the kinds the program reports differently. The
// number is the system's own (errno on POSIX, GetLastError() on Windows).
enum class FileFault {
    None,
    NotFound, // the file to open or append to does not exist
    InvalidName, // a folder on the way does not exist, or the name is not usable
    TooManyOpenFiles,
    AccessDenied,
    Other, // reported with its number
    CannotOpenSource, // a copy could not read its source
    CannotCreateDestination, // a copy could not create its destination
};

struct FileResult
{
    FileFault fault = FileFault::None;
    int number = 0;

    bool ok() const { return fault == FileFault::None; }
};

// The kind of a failed file call's system error number; `fileName` is the file it was made on.
FileResult fileResultFor(int systemErrorNumber, const std::string &fileName);

} // namespace sys
