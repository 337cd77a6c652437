// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SessionLog.h"

#include "game/GameModel.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FileOps.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/TextFile.h"
#include "session/SessionLogFormat.h"

#include <QStringList>

namespace {

// Append never creates the file: a log that has vanished is reported, not silently restarted.
void appendLines(const QStringList &lines)
{
    TextFile log(SessionLog::kFileName);
    log.openForAppend();
    for (const QString &line : lines)
        log.writeLine(line);
    log.close();
}

} // namespace

void SessionLog::start()
{
    TextFile log(kFileName);
    log.create();
    log.close();
}

void SessionLog::appendSpreadLine(const GameModel &game)
{
    appendLines({ SessionLogFormat::spreadLine(game.spreadNumber(), game.spreadPercent()) });
}

void SessionLog::appendClosingBlock(const GameModel &game)
{
    // One reading of the clock, so that time and date cannot straddle midnight.
    const QDateTime now = Clock::now();
    appendLines({ QString(),
                  SessionLogFormat::summaryLine(game.playerName(), game.overallPercent(),
                                                Regional::longTime(now), Regional::shortDate(now)),
                  QString(), SessionLogFormat::closingLine() });
}

void SessionLog::copyTo(const QString &fileName)
{
    copyFileThroughMemory(kFileName, fileName);
}
