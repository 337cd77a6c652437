// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/SessionFiles.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Clock;
class GameModel;
class RegionalSettings;

// The player's session and its running record, the session log: the only writer of that
// file. Every write opens, writes and closes the file in one go.
class Session : public QObject
{
    Q_OBJECT

public:
    // Writes the line of every spread the game scores to the log of `files`; a saved
    // session's closing block is dated by `clock` in the user's `regional` formats.
    Session(GameModel &game, const Clock &clock, const RegionalSettings &regional,
            SessionFiles files);

    const SessionFiles &files() const { return m_files; }
    // Creates the log anew and empty.
    void startLog();
    // A clean session for the player the game names: the log emptied, the game reset,
    // guessing on.
    void start();
    // Whether a session is already saved under that name ("*" and "?" are wildcards).
    bool savedUnder(const QString &sessionName) const;
    // Closes the log with the summary block and copies it to "<sessionName>.txt"; then the
    // game starts again without a name. A failure leaves the log as it was, so that a retry
    // under another name saves one closing block and not two, and leaves no partial file.
    void saveAs(const QString &sessionName);

private:
    void appendScoredSpread();
    void appendClosingBlock();
    void appendLines(const QStringList &lines);
    void copyLogTo(const QString &sessionName);
    qint64 logSize() const;
    void cutLogBackTo(qint64 size);

    GameModel &m_game;
    const Clock &m_clock;
    const RegionalSettings &m_regional;
    const SessionFiles m_files;
};
