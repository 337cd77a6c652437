// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class GameModel;

// The running record of the current session, "mid.cdk" in the current directory. Every
// operation opens, writes and closes the file in one go.
namespace SessionLog {

inline const QString kFileName = QStringLiteral("mid.cdk");

// Creates the log anew and empty.
void start();
// The line of the spread just scored: its number and its score.
void appendSpreadLine(const GameModel &game);
// The empty line, the summary line with the player, the overall score and the current time
// and date, the empty line and the closing line.
void appendClosingBlock(const GameModel &game);
// Copies the log to a saved session file through memory: the file appears only complete.
void copyTo(const QString &fileName);

} // namespace SessionLog
