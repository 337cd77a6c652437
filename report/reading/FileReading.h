// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/NativePaths.h"
#include "report/reading/SessionParser.h"

namespace report {

// One file looked at, read and parsed on its own, before anything of it is counted: the part of
// collecting the sessions that many files can go through side by side.
struct FileReading
{
    PathInfo info;
    bool done = false; // read if it is a regular file, or found not to be one
    // Read only when `info` found a regular file.
    sys::ReadOutcome outcome = sys::ReadOutcome::NotRegularFile;
    QString why; // why it could not be read
    ParsedFile parsed; // what it holds, when it was read
};

// Reads the file `info` describes if it is a regular file of at most `limit` bytes. `withHash`
// gives each of its sessions the SHA-256 of the file, by which a record of play knows it.
FileReading readSessionFile(const QString &path, const PathInfo &info, qint64 limit,
                            bool withHash = false);
// Looks at `path` first.
FileReading readSessionFile(const QString &path, qint64 limit, bool withHash = false);

// The SHA-256 of a saved file's bytes given to each of its sessions.
void giveFileHash(ParsedFile &parsed, QByteArrayView bytes);

} // namespace report
