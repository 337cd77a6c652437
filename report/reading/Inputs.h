// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/SessionParser.h"
#include "report/system/FileNames.h"

#include <QIODevice>
#include <QStringList>

namespace report {

// A saved session grows by one line of at most 25 bytes a spread: 16 MiB hold some 670,000
// spreads, two weeks of a spread every two seconds without a pause. Anything larger is not a
// saved session, and reading it whole would only cost memory.
inline constexpr qint64 largestSessionFile = 16 * 1024 * 1024;

// A file the report read that no output may replace.
struct InputFile
{
    sys::FileId id;
    QString path;
};

struct Collected
{
    QList<SavedSession> sessions;
    QList<Problem> skipped; // input left out of the report
    QList<Problem> notes; // worth knowing, but nothing was lost
    QStringList foldersWithoutSessions; // also in `skipped`
    QList<InputFile> inputFiles; // every file named, and every file that held a saved session
};

// The name under which a session read from standard input ("-") is shown.
QString standardInputName();

// Reads the named files and every *.txt in the named folders; "-" reads standard input. Only
// regular files of at most largestSessionFile bytes are read; a named pipe or a device is
// passed over with a message, skipped when named, noted when found in a folder; a huge file
// is skipped wherever it was found. A
// folder's *.txt that is not a saved session at all is passed over with a note, and the
// program's own help texts lying beside the sessions without one; a named file that is not a
// session is skipped. A session found in several files (saved again under another name, or
// copied with other line ends or in another encoding) is counted once.
Collected collectSessions(const QStringList &paths, QIODevice *standardInput = nullptr);

} // namespace report
