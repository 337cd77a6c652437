// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FileOps.h"

#include "platform/runtime/PlatformError.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Files.h"

bool fileExists(const QString &fileName)
{
    return sys::fileExists(toSystemText(fileName));
}

void copyFileThroughMemory(const QString &source, const QString &destination)
{
    const sys::FileResult result =
            sys::copyFileThroughMemory(toSystemText(source), toSystemText(destination));
    // The error can name just one file: the source when that could not be opened, the destination
    // for every other fault.
    checkFileResult(result,
                    result.fault == sys::FileFault::CannotOpenSource ? source : destination);
}

qint64 fileSize(const QString &fileName)
{
    std::int64_t size = 0;
    // Throws on failure, so the initial 0 is never returned as the size of a file that could not
    // be read.
    checkFileResult(sys::fileSize(toSystemText(fileName), size), fileName);
    return size;
}

void truncateFile(const QString &fileName, qint64 size)
{
    // A failed cut raises the file error.
    checkFileResult(sys::truncateFile(toSystemText(fileName), size), fileName);
}
