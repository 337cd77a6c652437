// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Inputs.h"

#include "report/NativePaths.h"

#include <QHash>
#include <QSet>

namespace report {
namespace {

// The game's own texts, which it keeps in the folder where it saves the sessions.
bool isHelpText(const QString &name)
{
    // Matches the bare name exactly, case included. Only readFolder() asks, so the same file named
    // on the command line is skipped with its problem like other non-sessions.
    return name == QLatin1String("QuickHelp.txt") || name == QLatin1String("CreditCards.txt");
}

// One object serves one collectSessions() call. Paths go through readFolder() or readFile() to
// read() and addSession(). The seen files and sessions are shared by all paths, so the order of
// the paths decides which copy of a session counts.
class Collector
{
public:
    explicit Collector(QIODevice *standardInput) : m_standardInput(standardInput) { }

    Collected run(const QStringList &paths)
    {
        for (const QString &path : paths) {
            if (path == QLatin1String("-")) {
                readStandardInput();
                continue;
            }
            const PathInfo info = pathInfo(path);
            if (!info.exists)
                m_result.skipped << Problem{ path, 0, QStringLiteral("no such file or folder") };
            else if (info.isDir)
                readFolder(path);
            else
                readFile(path, info, false);
        }
        return m_result;
    }

private:
    void readStandardInput()
    {
        if (m_readStandardInput)
            return;
        // Set before the check, so a second "-" neither reads the drained stream nor reports an
        // unreadable one again.
        m_readStandardInput = true;
        const QString name = standardInputName();
        if (!m_standardInput || !m_standardInput->isReadable()) {
            m_result.skipped << Problem{ name, 0, QStringLiteral("cannot be read") };
            return;
        }
        // A stream has no modification time, so the time of reading stands in for it.
        read(m_standardInput->readAll(), name, QDateTime::currentDateTime(), false, false);
    }

    void readFolder(const QString &path)
    {
        const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        bool found = false;
        for (const QString &name : filesEndingIn(path, QStringLiteral(".txt"))) {
            const QString file = prefix + name;
            // readFile() stands first because || would otherwise stop reading files once one
            // session is found.
            found = readFile(file, pathInfo(file), true, isHelpText(name)) || found;
        }
        // Unreadable files and files read before count as found, so a folder whose files were all
        // named earlier is not reported.
        if (!found) {
            m_result.skipped << Problem{
                path, 0, QStringLiteral("the folder holds no saved sessions (*.txt)")
            };
            m_result.foldersWithoutSessions << path;
        }
    }

    // Returns whether the file is a saved session, readable or not.
    bool readFile(const QString &path, const PathInfo &info, bool fromFolder,
                  bool quietIfNotASession = false)
    {
        if (m_seenFiles.contains(info.canonical))
            return true;
        // Entered before reading, so a file that cannot be read is reported once even when named
        // twice.
        m_seenFiles.insert(info.canonical);

        QString why;
        QByteArray bytes;
        if (!readWholeFile(path, bytes, &why)) {
            m_result.skipped << Problem{ path, 0, QStringLiteral("cannot be read: %1").arg(why) };
            return true;
        }
        return read(bytes, path, info.modified, fromFolder, quietIfNotASession);
    }

    bool read(const QByteArray &bytes, const QString &path, const QDateTime &fileTime,
              bool fromFolder, bool quietIfNotASession)
    {
        ParsedFile parsed = parseSessionFile(bytes, path);
        // A folder may hold other text files, so a non-session there is at most a note; a named
        // one falls through and its problems go to `skipped`.
        if (parsed.rejected && parsed.notASession && fromFolder) {
            if (!quietIfNotASession)
                m_result.notes << Problem{ path, parsed.problems.value(0).line,
                                           parsed.problems.value(0).message
                                                   + QStringLiteral("; passed over") };
            return false;
        }
        m_result.skipped << parsed.problems;
        for (Session &session : parsed.sessions)
            addSession(session, fileTime);
        return true;
    }

    void addSession(Session &session, const QDateTime &fileTime)
    {
        const auto earlier = m_seenSessions.constFind(session.identity);
        if (earlier != m_seenSessions.constEnd()) {
            m_result.notes << Problem{
                session.file, session.summaryLine,
                QStringLiteral("the same session as in %1; counted once").arg(*earlier)
            };
            return;
        }
        m_seenSessions.insert(session.identity, session.file);
        // Set before the copy into the result, as buildReport() hands it to readSessionTime().
        session.fileTime = fileTime;
        m_result.sessions << session;
    }

    // Not owned; null is reported as input that cannot be read.
    QIODevice *m_standardInput = nullptr;
    bool m_readStandardInput = false;
    Collected m_result;
    // Canonical paths, so that two names of one file match.
    QSet<QString> m_seenFiles;
    // Session identity to the file that first held it, which the duplicate note names.
    QHash<QByteArray, QString> m_seenSessions;
};

} // namespace

QString standardInputName()
{
    return QStringLiteral("(standard input)");
}

Collected collectSessions(const QStringList &paths, QIODevice *standardInput)
{
    return Collector(standardInput).run(paths);
}

} // namespace report
