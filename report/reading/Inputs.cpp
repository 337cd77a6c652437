// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/Inputs.h"

#include "report/reading/FileReading.h"
#include "report/reading/InParallel.h"
#include "report/reading/NativePaths.h"
#include "session/RecordFormat.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace report {
namespace {

// Far more than a session of a day's play, far less than the largest.
constexpr qint64 readAlongsideUpTo = 1024 * 1024;

// The game's own texts, which it keeps in the folder where it saves the sessions.
bool isHelpText(const QString &name)
{
    // The comparison is exact: a name written with other capitals is treated like any other text
    // file.
    return name == QLatin1String("QuickHelp.txt") || name == QLatin1String("CreditCards.txt");
}

QString sizeInMiB(qint64 bytes)
{
    // Without decimals, so 2.8 MiB reads as "3", and one byte over 1 MiB still reads as "1".
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 0);
}

// Gathers sessions and records of play into one Collected in three steps that must keep their
// order: the paths, the records named apart, and the match between the two, which needs all of
// both. The m_seen members span the whole run, so that what is named twice, or named and also
// found in a folder, is counted once. Nothing resets them, so an object serves a single run.
class Collector
{
public:
    explicit Collector(QIODevice *standardInput) : m_standardInput(standardInput) { }

    Collected run(const QStringList &paths, const QStringList &records)
    {
        // Saved files are known to a record by their hashes, which only a record needs.
        m_withHashes = !records.isEmpty()
                || std::any_of(paths.cbegin(), paths.cend(), [](const QString &path) {
                       // Settled before any file is read, because a hash is taken while the bytes
                       // are in memory, and a record in the last folder may concern a file named
                       // first.
                       return path != QLatin1String("-") && pathInfo(path, false).isDir
                               && pathInfo(pathInFolder(path, RecordFormat::fileName()), false)
                                          .exists;
                   });
        for (const QString &path : paths) {
            // Tested before the path is looked at, so a file really called "-" has to be named
            // another way, as "./-".
            if (path == QLatin1String("-")) {
                readStandardInput();
                continue;
            }
            const PathInfo info = pathInfo(path, false);
            if (!info.exists)
                m_result.skipped << Problem{ path, 0, QStringLiteral("no such file or folder") };
            else if (info.isDir)
                readFolder(path);
            else
                readNamedFile(path, info);
        }
        for (const QString &record : records) {
            const PathInfo info = pathInfo(record, false);
            // The record's own folder goes along, because the names it gives its saved files are
            // looked up there.
            if (!info.exists)
                m_result.skipped << Problem{ record, 0, QStringLiteral("no such file") };
            else
                readRecord(record, info, folderOf(record), false);
        }
        matchToRecords();
        return m_result;
    }

private:
    void readStandardInput()
    {
        // The stream can be read through only once, so a second "-" adds nothing, not even a
        // second problem when the first attempt failed.
        if (m_readStandardInput)
            return;
        m_readStandardInput = true;
        const QString name = standardInputName();
        if (!m_standardInput || !m_standardInput->isReadable()) {
            m_result.skipped << Problem{ name, 0, QStringLiteral("cannot be read") };
            return;
        }
        // In pieces up to the bound, so that a stream without end cannot exhaust memory.
        QByteArray bytes;
        for (;;) {
            const QByteArray piece = m_standardInput->read(1 << 20);
            if (piece.isEmpty())
                break;
            bytes += piece;
            // Checked after each piece, so no more than one piece of 1 MiB is held beyond the
            // bound. An input that passes it is dropped whole, not parsed in part.
            if (bytes.size() > largestSessionFile) {
                m_result.skipped << tooLarge(name, bytes.size());
                return;
            }
        }
        ParsedFile parsed = parseSessionFile(bytes, name);
        if (m_withHashes)
            giveFileHash(parsed, bytes);
        // A stream has no time of its own, so the moment of reading takes the place of the file's.
        // It counts as named, not as found in a folder.
        count(parsed, name, QDateTime::currentDateTime(), false, false);
    }

    void readNamedFile(const QString &path, const PathInfo &info)
    {
        // The file is read before count asks whether it was seen already: named twice, it is read
        // twice but counted once.
        FileReading reading = readSessionFile(path, info, largestSessionFile, m_withHashes);
        count(path, reading, false);
    }

    void readFolder(const QString &path)
    {
        QStringList names;
        QString why;
        if (!filesEndingIn(path, QStringLiteral(".txt"), names, &why)) {
            m_result.skipped << Problem{
                path, 0, QStringLiteral("the folder cannot be listed: %1").arg(why)
            };
            // Leaves the folder out of foldersWithoutSessions, since what it holds is not known.
            return;
        }
        // Read side by side, counted one after another in the folder's order. A large file is
        // read when its turn comes, alone: a few of them side by side would hold much memory.
        QStringList files;
        files.reserve(names.size());
        for (const QString &name : std::as_const(names))
            files << pathInFolder(path, name);
        // All places are made before the tasks start and each task writes only its own, so they
        // need no lock and the vector must not grow meanwhile.
        std::vector<FileReading> readings(static_cast<std::size_t>(files.size()));
        inParallel(files.size(), [&](qsizetype i) {
            const PathInfo info = pathInfo(files.at(i), false);
            // A file of 300 KiB is read here. One of 5 MiB only gets its info and done = false,
            // which makes the loop below read it.
            readings[static_cast<std::size_t>(i)] = info.size <= readAlongsideUpTo
                    ? readSessionFile(files.at(i), info, largestSessionFile, m_withHashes)
                    : FileReading{ info, false, sys::ReadOutcome::NotRegularFile, {}, {} };
        });
        bool found = false;
        for (qsizetype i = 0; i < files.size(); ++i) {
            FileReading &reading = readings[static_cast<std::size_t>(i)];
            if (!reading.done)
                reading = readSessionFile(files.at(i), reading.info, largestSessionFile,
                                          m_withHashes);
            // count stands to the left of || so that it runs for each file. The other way round,
            // the first session found would keep the rest from being counted.
            found = count(files.at(i), reading, true, isHelpText(names.at(i))) || found;
            // Lets go of the file's contents as soon as they are counted, so that the large files
            // read in this loop are not held together.
            reading = FileReading{};
        }
        const QString record = pathInFolder(path, RecordFormat::fileName());
        // A record counts as something found, so a folder with a record and no saved file is not
        // reported as empty. Here too the call must stand before ||.
        if (const PathInfo info = pathInfo(record, false); info.exists)
            found = readRecord(record, info, path, true) || found;
        if (!found) {
            m_result.skipped << Problem{
                path, 0, QStringLiteral("the folder holds no saved sessions (*.txt)")
            };
            m_result.foldersWithoutSessions << path;
        }
    }

    static QString folderOf(const QString &file)
    {
        // Takes either kind of slash: "a/b/x" gives "a/b" and a bare "x" gives ".". For "/x" the
        // slash is at 0, and the lower bound of 1 keeps the "/" instead of an empty name.
        const qsizetype slash =
                std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
        return slash < 0 ? QStringLiteral(".") : file.left(std::max<qsizetype>(slash, 1));
    }

    // Reads a record of play once, however often it is named; returns whether it is one.
    bool readRecord(const QString &path, const PathInfo &info, const QString &folder,
                    bool fromFolder)
    {
        // Files are told apart by identity, not by path, so two names for one file count as one. A
        // repeat returns true without another look.
        if (info.id.known() && !insertNew(m_seenRecords, { info.id.volume, info.id.index }))
            return true;
        if (!info.isRegularFile) {
            passOver(Problem{ path, 0,
                              QStringLiteral("%1, not a record of play; passed over")
                                      .arg(describeKind(info)) },
                     fromFolder);
            return false;
        }
        // Listed before it is read, so a record that turns out unreadable, too large or rejected
        // is listed as well.
        m_result.inputFiles << InputFile{ info.id, path };
        sys::FileBytes content; // read once, not copied: a record may hold millions of spreads
        QString why;
        switch (readRegularFile(path, largestRecordFile, content, &why)) {
        case sys::ReadOutcome::Read:
            break;
        // Too large or unreadable, it still returns true, so its folder is not said to hold
        // nothing. The problem goes to skipped even when the record was only found in a folder,
        // because play may be left out.
        case sys::ReadOutcome::TooLarge:
            m_result.skipped << Problem{ path, 0,
                                         QStringLiteral("%1 MiB, larger than this report reads "
                                                        "(%2 MiB); passed over")
                                                 .arg(sizeInMiB(info.size),
                                                      sizeInMiB(largestRecordFile)) };
            return true;
        case sys::ReadOutcome::NotRegularFile:
            passOver(Problem{ path, 0, QStringLiteral("not a regular file; passed over") },
                     fromFolder);
            return false;
        case sys::ReadOutcome::Failed:
            m_result.skipped << Problem{ path, 0, QStringLiteral("cannot be read: %1").arg(why) };
            return true;
        }
        // content is freed on return while the record moves on into m_result, so nothing in the
        // record may still point into these bytes.
        ParsedRecord record = parseRecord(
                QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())),
                path, folder);
        m_result.skipped << record.problems;
        m_result.notes << record.notes;
        // Taken before the move below, after which the contents of record can no longer be relied
        // on. A rejected record is kept in the list too, and withRecord looks at its flag.
        const bool isRecord = !record.rejected;
        m_result.records << std::move(record);
        return isRecord;
    }

    // Every session played: the records' and the saved ones no record holds.
    void matchToRecords()
    {
        // Without an accepted record played stays empty, and sessionsPlayed hands out the saved
        // sessions instead.
        if (!withRecord(m_result))
            return;
        QSet<QByteArray> held;
        QHash<QString, QStringList> savedBy; // a saved file's path, the players who saved it
        for (const ParsedRecord &record : std::as_const(m_result.records)) {
            held.unite(record.savedHashes);
            // The names are joined with the record's folder so that they can be compared with a
            // session's file below. Several records may name the same file, hence a list of
            // players for each path.
            for (auto it = record.savedNames.cbegin(); it != record.savedNames.cend(); ++it)
                savedBy[pathInFolder(record.folder, it.key())] << it.value();
            m_result.played << record.sessions;
        }
        for (const SavedSession &session : std::as_const(m_result.sessions)) {
            // One known hash is enough: a session found in two files carries the hashes of both,
            // and the record may hold either. Its spreads are already in played through the
            // record.
            if (std::any_of(session.fileHashes.cbegin(), session.fileHashes.cend(),
                            [&](const QByteArray &hash) { return held.contains(hash); }))
                continue;
            // Asked only when no hash matched: the same path and player with other bytes. Adding
            // the file as well would count one session twice.
            if (savedBy.value(session.file).contains(session.player)) {
                m_result.notes << Problem{
                    session.file, session.summaryLine,
                    QStringLiteral(
                            "not what the record of play saved under this name (its bytes "
                            "were changed since): the record's spreads of this session "
                            "are counted, not the file's, but for the saved sessions alone")
                };
                continue;
            }
            m_result.played << session;
        }
    }

    static Problem tooLarge(const QString &path, qint64 size)
    {
        // The size may have been taken before the read, so a file that grew in between can come
        // here with one within the bound. Then only the bound itself can be stated.
        const QString measured = size > largestSessionFile
                ? QStringLiteral("%1 MiB").arg(sizeInMiB(size))
                : QStringLiteral("more than %1 MiB").arg(sizeInMiB(largestSessionFile));
        return Problem{ path, 0,
                        QStringLiteral("%1, far larger than any saved session (at most %2 MiB); "
                                       "passed over")
                                .arg(measured, sizeInMiB(largestSessionFile)) };
    }

    // What is passed over is skipped when it was named, and noted when a folder only held it.
    void passOver(const Problem &problem, bool fromFolder)
    {
        (fromFolder ? m_result.notes : m_result.skipped) << problem;
    }

    // Counts what reading a file found; returns whether it is a saved session, readable or not.
    bool count(const QString &path, FileReading &reading, bool fromFolder,
               bool quietIfNotASession = false)
    {
        const PathInfo &info = reading.info;
        // The same file, named twice or found again in a folder, is counted once.
        const bool seen = info.id.known() ? !insertNew(m_seenIds, { info.id.volume, info.id.index })
                                          : !insertNew(m_seenPaths, pathInfo(path).canonical);
        // True, although nothing is added: a folder named a second time must not be reported as
        // holding no sessions.
        if (seen)
            return true;

        if (!info.isRegularFile) {
            passOver(Problem{ path, 0,
                              QStringLiteral("%1, not a saved session; passed over")
                                      .arg(describeKind(info)) },
                     fromFolder);
            return false;
        }
        // A named file is listed whatever comes of it, one from a folder only after its contents
        // have counted as a session, further down.
        if (!fromFolder)
            m_result.inputFiles << InputFile{ info.id, path };
        switch (reading.outcome) {
        case sys::ReadOutcome::Read:
            break;
        case sys::ReadOutcome::TooLarge:
            // Named or found in a folder: whether it was once a session is not known, so it
            // counts as left out.
            m_result.skipped << tooLarge(path, info.size);
            return false;
        case sys::ReadOutcome::NotRegularFile: // replaced since it was looked at
            passOver(Problem{ path, 0, QStringLiteral("not a regular file; passed over") },
                     fromFolder);
            return false;
        case sys::ReadOutcome::Failed:
            m_result.skipped << Problem{ path, 0,
                                         QStringLiteral("cannot be read: %1").arg(reading.why) };
            return true;
        }
        const bool isSession =
                count(reading.parsed, path, info.modified, fromFolder, quietIfNotASession);
        if (isSession && fromFolder)
            m_result.inputFiles << InputFile{ info.id, path };
        return isSession;
    }

    template<typename Key>
    static bool insertNew(QSet<Key> &set, const Key &key)
    {
        // The size tells whether the key was new without a separate search: a set of 3 stays at 3
        // for a known key and grows to 4 for a new one.
        const qsizetype before = set.size();
        set.insert(key);
        return set.size() != before;
    }

    bool count(ParsedFile &parsed, const QString &path, const QDateTime &fileTime, bool fromFolder,
               bool quietIfNotASession)
    {
        // Only a file that a folder happened to hold gets off with a note. The same file named
        // outright goes on below, where its problems are listed as skipped.
        if (parsed.rejected && parsed.notASession && fromFolder) {
            // The game's own texts pass without a note. value(0) gives an empty Problem when the
            // list has none, where at(0) would need one to be there.
            if (!quietIfNotASession)
                m_result.notes << Problem{ path, parsed.problems.value(0).line,
                                           parsed.problems.value(0).message
                                                   + QStringLiteral("; passed over") };
            return false;
        }
        // A rejected file not marked notASession comes here too: its problems are listed and it
        // still counts as a session for its folder.
        m_result.skipped << parsed.problems;
        for (SavedSession &session : parsed.sessions)
            addSession(session, fileTime);
        return true;
    }

    void addSession(SavedSession &session, const QDateTime &fileTime)
    {
        const auto earlier = m_seenSessions.constFind(session.identity);
        if (earlier != m_seenSessions.constEnd()) {
            SavedSession &first = m_result.sessions[*earlier];
            m_result.notes << Problem{
                session.file, session.summaryLine,
                QStringLiteral("the same session as in %1; counted once").arg(first.file)
            };
            // The later copy is dropped but its hashes are kept, because a record may know the
            // session by the bytes of that copy and matchToRecords must still find it.
            first.fileHashes << session.fileHashes;
            return;
        }
        // Must come before the append: the size now is the index the session is about to get, 4
        // when 4 are held, and the move may empty its identity.
        m_seenSessions.insert(session.identity, m_result.sessions.size());
        session.fileTime = fileTime;
        m_result.sessions << std::move(session);
    }

    QIODevice *m_standardInput = nullptr;
    bool m_readStandardInput = false;
    Collected m_result;
    // Volume and index of each file counted, which stay the same whatever path leads to the file.
    QSet<std::pair<quint64, quint64>> m_seenIds;
    QSet<QString> m_seenPaths; // of files whose system gives no identity
    // Holds an index and not a pointer, because the list may move its sessions as it grows.
    QHash<QByteArray, qsizetype> m_seenSessions; // the first of each in m_result.sessions
    // Kept apart from m_seenIds, so that looking at a file as a record does not mark it as seen
    // among the saved files.
    QSet<std::pair<quint64, quint64>> m_seenRecords;
    // Set once at the start of run; the tasks of readFolder read it on several threads, so it must
    // not change while they work.
    bool m_withHashes = false;
};

} // namespace

QString standardInputName()
{
    // Stands wherever a path would, in the problems listed and as the file name given to the
    // parser.
    return QStringLiteral("(standard input)");
}

Collected collectSessions(const QStringList &paths, QIODevice *standardInput,
                          const QStringList &records)
{
    return Collector(standardInput).run(paths, records);
}

bool withRecord(const Collected &input)
{
    // One accepted record is enough, even beside rejected ones; an empty list gives false.
    return std::any_of(input.records.cbegin(), input.records.cend(),
                       [](const ParsedRecord &record) { return !record.rejected; });
}

const QList<SavedSession> &sessionsPlayed(const Collected &input)
{
    // Returns a reference into input, which must outlive its use. The test is the one under which
    // matchToRecords fills played, so the two have to stay alike.
    return withRecord(input) ? input.played : input.sessions;
}

} // namespace report
