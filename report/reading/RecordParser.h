// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/SessionParser.h"

#include <QHash>
#include <QSet>

#include <array>

namespace report {

// How often each symbol was called against each symbol dealt, over the cards of a record:
// counts[5 * called + dealt], symbols by their codes (0 Square, 1 Circle, 2 Cross, 3 Waves,
// 4 Star).
struct CallTable
{
    std::array<qint64, 25> counts{};
    qint64 at(int called, int dealt) const
    {
        return counts[static_cast<std::size_t>(5 * called + dealt)];
    }
};

// What a record of play holds, as far as its hash chain vouches for it.
struct ParsedRecord
{
    QString file;
    QString folder; // where its saved sessions lie
    // Every session in the order played; `file` is the record, `recorded` is set.
    QList<SavedSession> sessions;
    QHash<QString, CallTable> callsOf; // by player
    QSet<QByteArray> savedHashes; // the SHA-256 (raw) of every file the record says was saved
    // Per saved file name ("Road.txt") the players the record says saved under it.
    QHash<QString, QStringList> savedNames;
    QList<Problem> problems; // lines not counted: past a break of the chain, or faulty
    QList<Problem> notes; // torn lines, passed over
    bool rejected = false; // not a record of play at all: nothing of it counts
    qint64 spreads = 0; // counted
    int brokenAt = 0; // the first line the chain does not vouch for, 0 when it is whole
    int tornLines = 0;
};

// `folder` is where the program that kept the record saves its sessions.
ParsedRecord parseRecord(const QByteArray &bytes, const QString &file, const QString &folder);

} // namespace report
