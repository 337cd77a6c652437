// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Clock;
class GameModel;
class Regional;

// The player's session and its running record, "mid.cdk" in the current directory: the only
// writer of that file. Every write opens, writes and closes the file in one go.
class Session : public QObject
{
    Q_OBJECT

public:
    static inline const QString kLogFileName = QStringLiteral("mid.cdk");

    // Writes the line of every spread the game scores; a saved session's closing block is
    // dated by `clock` in the user's `regional` formats.
    Session(GameModel &game, const Clock &clock, const Regional &regional);

    // Creates the log anew and empty.
    void startLog();
    // A clean session for the player the game names: the log emptied, the game reset,
    // guessing on.
    void start();
    // Whether a session is already saved under that name ("*" and "?" are wildcards).
    static bool savedUnder(const QString &sessionName);
    // Closes the log with the summary block and copies it to "<sessionName>.txt"; then the
    // game starts again without a name. A failure leaves the log as it was, so that a retry
    // under another name saves one closing block and not two, and leaves no partial file.
    void saveAs(const QString &sessionName);

private:
    void appendScoredSpread();
    void appendClosingBlock();

    GameModel &m_game;
    const Clock &m_clock;
    const Regional &m_regional;
};
