// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/FileReading.h"

#include <QCryptographicHash>

#include <string>

namespace report {

// Reads a saved file into memory once and lets the parser and, on request, the SHA-256 work on
// those same bytes, so that the hash belongs to exactly what was parsed. The shorter overload
// looks at the path first and passes the result on.
void giveFileHash(ParsedFile &parsed, QByteArrayView bytes)
{
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    for (SavedSession &session : parsed.sessions)
        session.fileHashes = { hash };
}

FileReading readSessionFile(const QString &path, const PathInfo &info, qint64 limit, bool withHash)
{
    // done is true from the start, also for what is not a regular file, so that a caller does not
    // try it again.
    FileReading reading{ info, true, sys::ReadOutcome::NotRegularFile, {}, {} };
    if (!info.isRegularFile)
        return reading;
    std::string bytes;
    reading.outcome = readRegularFile(path, limit, bytes, &reading.why);
    if (reading.outcome == sys::ReadOutcome::Read) {
        // Borrows the bytes without a copy, so raw must not be used once bytes is gone or changed.
        const QByteArray raw =
                QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
        reading.parsed = parseSessionFile(raw, path);
        if (withHash)
            giveFileHash(reading.parsed, raw);
    }
    return reading;
}

FileReading readSessionFile(const QString &path, qint64 limit, bool withHash)
{
    return readSessionFile(path, pathInfo(path, false), limit, withHash);
}

} // namespace report
