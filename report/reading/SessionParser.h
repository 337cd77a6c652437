// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {

// One played session as its saved file records it.
struct SavedSession
{
    QString file;
    int summaryLine = 0; // line of the summary that closes it
    QString player; // as written; empty when the game had no name at save time
    QString time; // as written, in the saving computer's regional format
    QString date;
    int spreads = 0;
    qint64 hits = 0;
    // The hits of each counted spread, 0 to 5, in the order played, two to a byte (the first in
    // the low four bits): a lab's record holds millions of spreads.
    QByteArray spreadHits;
    QByteArray identity; // a digest of its lines, to recognise the same session saved twice
    QDateTime fileTime; // modification time of the file, for sessions with unreadable dates
    // A session of the record of play: the moment of its last spread or save (UTC) and the
    // names it was saved under. A saved session read beside a record: the SHA-256 of each file
    // that holds it, by which the record knows it.
    QDateTime recorded;
    QStringList savedAs;
    QList<QByteArray> fileHashes;

    void addSpreadHits(int spreadHits); // counts the spread too
    int hitsOfSpread(int spread) const // 0 to spreads - 1
    {
        return (spreadHits.at(spread / 2) >> (4 * (spread % 2))) & 0xF;
    }
};

struct Problem
{
    QString file;
    int line = 0; // 0 when the problem is not tied to a line
    QString message;
};

struct ParsedFile
{
    QList<SavedSession> sessions;
    QList<Problem> problems; // lines left out of a file that was otherwise read
    bool rejected = false; // nothing of the file is counted; problems says why
    bool notASession = false; // rejected before anything looked like a saved session
};

ParsedFile parseSessionFile(const QByteArray &bytes, const QString &file);

} // namespace report
