// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/FileReading.h"

#include <string>

namespace report {

FileReading readSessionFile(const QString &path, const PathInfo &info, qint64 limit)
{
    FileReading reading{ info, true, sys::ReadOutcome::NotRegularFile, {}, {} };
    if (!info.isRegularFile)
        return reading;
    std::string bytes;
    reading.outcome = readRegularFile(path, limit, bytes, &reading.why);
    if (reading.outcome == sys::ReadOutcome::Read)
        reading.parsed = parseSessionFile(
                QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), path);
    return reading;
}

FileReading readSessionFile(const QString &path, qint64 limit)
{
    return readSessionFile(path, pathInfo(path, false), limit);
}

} // namespace report
