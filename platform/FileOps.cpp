// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileOps.h"

#include "platform/PlatformError.h"
#include "platform/system/Files.h"

// Offers file operations on QString names by converting them for the sys functions; all but
// FileExists hand the outcome to checkFileResult together with the name of the file concerned.
bool FileExists(const QString &fileName)
{
    return sys::fileExists(fileName.toStdString());
}

void CopyFileThroughMemory(const QString &source, const QString &destination)
{
    const sys::FileResult result =
            sys::copyFileThroughMemory(source.toStdString(), destination.toStdString());
    // Only a source that cannot be opened is reported under the source's name; other results carry
    // the destination's.
    checkFileResult(result,
                    result.fault == sys::FileFault::CannotOpenSource ? source : destination);
}

qint64 FileSizeOf(const QString &fileName)
{
    std::int64_t size = 0;
    checkFileResult(sys::fileSize(fileName.toStdString(), size), fileName);
    return size;
}

void TruncateFile(const QString &fileName, qint64 size)
{
    checkFileResult(sys::truncateFile(fileName.toStdString(), size), fileName);
}
