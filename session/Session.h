// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/PlatformError.h"
#include "session/PlayRecord.h"
#include "session/SessionFiles.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class GameModel;
class RegionalSettings;

// The player's session and its running record, the session log, and the record of all play
// beside it: the only writer of both files. Every write opens, writes and closes the file in
// one go.
class Session : public QObject
{
    Q_OBJECT

public:
    // Writes the line of every spread the game scores to the log of `files`, and then to its
    // record; a saved session's closing block is dated by `clock` in the user's `regional`
    // formats. A session begins here, when started and after a save.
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
    // Once saved, the save is noted in the record; a failure to note it leaves the save done
    // and is returned, for the caller to report once the player has gone on.
    [[nodiscard]] std::optional<PlatformError> saveAs(const QString &sessionName);

private:
    void beginSession();
    void appendScoredSpread();
    void recordScoredSpread();
    void appendClosingBlock();
    void appendLines(const QStringList &lines);
    void copyLogTo(const QString &sessionName, std::string &written);
    qint64 logSize() const;
    void cutLogBackTo(qint64 size);

    GameModel &m_game;
    const Clock &m_clock;
    const RegionalSettings &m_regional;
    const SessionFiles m_files;
    PlayRecord m_record;
    QDateTime m_sessionBegan;
};
