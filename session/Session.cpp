// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "game/GameModel.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/SystemText.h"
#include "platform/runtime/TextFile.h"
#include "platform/system/Files.h"
#include "session/RecordFormat.h"
#include "session/SessionLogFormat.h"

#include <QStringList>

#include <exception>

Session::Session(GameModel &game, const Clock &clock, const RegionalSettings &regional,
                 SessionFiles files)
    : m_game(game),
      m_clock(clock),
      m_regional(regional),
      m_files(std::move(files)),
      m_record(m_files.recordPath(), m_files.recordName)
{
    beginSession();
    // Direct, so that a log that cannot be written is reported by the handler of the click
    // that scored the spread.
    connect(&m_game, &GameModel::scored, this, &Session::appendScoredSpread, Qt::DirectConnection);
}

void Session::startLog()
{
    TextFile log(m_files.logPath());
    log.create();
    log.close();
}

void Session::start()
{
    startLog();
    m_game.resetSession();
    beginSession();
    m_game.startGuessing();
}

bool Session::savedUnder(const QString &sessionName) const
{
    return sys::fileExists(toSystemText(m_files.savedPath(sessionName)));
}

std::optional<PlatformError> Session::saveAs(const QString &sessionName)
{
    const qint64 sizeBefore = logSize();
    std::string written;
    try {
        appendClosingBlock();
        copyLogTo(sessionName, written);
    } catch (...) {
        cutLogBackTo(sizeBefore);
        throw;
    }
    const RecordFormat::Saved saved{
        m_clock.nowUtc(), m_sessionBegan, m_game.playerName(), sessionName,
        RecordFormat::fileHash(QByteArrayView(written.data(), qsizetype(written.size())))
    };
    m_game.setPlayerName(QString());
    m_game.resetSession();
    beginSession();
    try {
        m_record.append(RecordFormat::savedText(saved));
    } catch (const PlatformError &failure) {
        return failure;
    }
    return std::nullopt;
}

// Where the spreads are numbered from 1 again.
void Session::beginSession()
{
    m_sessionBegan = m_clock.nowUtc();
}

// The record keeps a revealed spread also when the log cannot; the log's failure is then the
// one reported, as it always was.
void Session::appendScoredSpread()
{
    std::exception_ptr logFailure;
    try {
        appendLines(
                { SessionLogFormat::spreadLine(m_game.spreadNumber(), m_game.spreadPercent()) });
    } catch (const PlatformError &) {
        logFailure = std::current_exception();
    }
    try {
        recordScoredSpread();
    } catch (const PlatformError &) {
        if (!logFailure)
            throw;
    }
    if (logFailure)
        std::rethrow_exception(logFailure);
}

void Session::recordScoredSpread()
{
    RecordFormat::Spread spread{
        m_clock.nowUtc(),      m_sessionBegan, m_game.spreadNumber(), m_game.playerName(), {}, {},
        m_game.spreadPercent()
    };
    for (int card = 0; card < GameModel::kCards; ++card) {
        spread.cards[std::size_t(card)] = m_game.cards()[std::size_t(card)];
        spread.guesses[std::size_t(card)] = m_game.guesses()[std::size_t(card)].value();
    }
    m_record.append(RecordFormat::spreadText(spread));
}

void Session::appendClosingBlock()
{
    // One reading of the clock, so that time and date cannot straddle midnight.
    const QDateTime now = m_clock.now();
    appendLines(
            { QString(),
              SessionLogFormat::summaryLine(m_game.playerName(), m_game.overallPercent(),
                                            m_regional.longTime(now), m_regional.shortDate(now)),
              QString(), SessionLogFormat::closingLine() });
}

// Append never creates the file: a log that has vanished is reported, not silently restarted.
void Session::appendLines(const QStringList &lines)
{
    TextFile log(m_files.logPath());
    log.openForAppend();
    for (const QString &line : lines)
        log.writeLine(line);
    log.close();
}

// The saved file appears only complete: a copy that fails part-way leaves no file under its
// name (and an earlier one untouched). A failure names the file it concerns.
void Session::copyLogTo(const QString &sessionName, std::string &written)
{
    const sys::FileResult result =
            sys::copyFileThroughMemory(toSystemText(m_files.logPath()),
                                       toSystemText(m_files.savedPath(sessionName)), &written);
    checkFileResult(result,
                    result.fault == sys::FileFault::CannotOpenSource
                            ? m_files.logName
                            : SessionFiles::savedName(sessionName));
}

qint64 Session::logSize() const
{
    std::int64_t size = 0;
    checkFileResult(sys::fileSize(toSystemText(m_files.logPath()), size), m_files.logName);
    return size;
}

// Undoes appends made after the size was taken.
void Session::cutLogBackTo(qint64 size)
{
    checkFileResult(sys::truncateFile(toSystemText(m_files.logPath()), size), m_files.logName);
}
