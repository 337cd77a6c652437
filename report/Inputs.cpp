// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace report {
namespace {

class Collector
{
public:
    Collected run(const QStringList &paths)
    {
        for (const QString &path : paths) {
            const QFileInfo info(path);
            if (!info.exists())
                m_result.skipped << Problem{ path, 0, QStringLiteral("no such file or folder") };
            else if (info.isDir())
                readFolder(path);
            else
                readFile(path, false);
        }
        return m_result;
    }

private:
    void readFolder(const QString &path)
    {
        const QDir dir(path);
        bool found = false;
        for (const QString &name :
             dir.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name))
            found = readFile(dir.filePath(name), true) || found;
        if (!found)
            m_result.skipped << Problem{
                path, 0, QStringLiteral("the folder holds no saved sessions (*.txt)")
            };
    }

    // Returns whether the file is a saved session, readable or not.
    bool readFile(const QString &path, bool fromFolder)
    {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        if (m_seenFiles.contains(canonical))
            return true;
        m_seenFiles.insert(canonical);

        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_result.skipped << Problem{
                path, 0, QStringLiteral("cannot be read: %1").arg(file.errorString())
            };
            return true;
        }

        ParsedFile parsed = parseSessionFile(bytes, path);
        if (parsed.rejected && parsed.notASession && fromFolder) {
            m_result.notes << Problem{ path, 0,
                                       QStringLiteral("not a saved session; passed over") };
            return false;
        }
        m_result.skipped << parsed.problems;
        for (Session &session : parsed.sessions)
            addSession(session, info.lastModified());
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
        session.fileTime = fileTime;
        m_result.sessions << session;
    }

    Collected m_result;
    QSet<QString> m_seenFiles;
    QHash<QByteArray, QString> m_seenSessions;
};

} // namespace

Collected collectSessions(const QStringList &paths)
{
    return Collector().run(paths);
}

} // namespace report
