// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/RecordParser.h"
#include "report/reading/SessionParser.h"
#include "report/system/FileNames.h"

#include <QIODevice>
#include <QStringList>

namespace report {

// A saved session grows by one line of at most 25 bytes a spread: 16 MiB hold some 670,000
// spreads, two weeks of a spread every two seconds without a pause. Anything larger is not a
// saved session, and reading it whole would only cost memory.
inline constexpr qint64 largestSessionFile = 16 * 1024 * 1024;
// A record of play grows by about 150 bytes a spread: 1 GiB holds some seven million spreads.
inline constexpr qint64 largestRecordFile = qint64(1024) * 1024 * 1024;

// A file the report read that no output may replace.
struct InputFile
{
    sys::FileId id;
    QString path;
};

struct Collected
{
    QList<SavedSession> sessions; // saved, each counted once
    QList<ParsedRecord> records; // the records of play read, each once
    // With a record of play: every session played, the records' in the order played and the
    // saved sessions no record holds. Empty without one, when the saved sessions are all there is.
    QList<SavedSession> played;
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
//
// A named folder's record of play (played.cdk) is read with its saved sessions, and so is each
// of `records`. A saved session is held by a record when its file's bytes have the SHA-256 of
// one of the record's saves (a copy of that file, however its line ends or encoding were
// changed, is the same session): its spreads are the record's. A file in the record's folder
// named as one of its saves, by the same player, but with other bytes was changed after it was
// saved: the record's spreads count, not the file's. Every other saved session was played where
// no record was kept and counts beside the records.
Collected collectSessions(const QStringList &paths, QIODevice *standardInput = nullptr,
                          const QStringList &records = {});

// Whether a record of play was read; without one only saved sessions are counted.
bool withRecord(const Collected &input);
// What the report counts as played: with a record, `played`; without, the saved sessions.
const QList<SavedSession> &sessionsPlayed(const Collected &input);

} // namespace report
