// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/RecordFormat.h"

#include <QDir>
#include <QString>

// Where a session keeps its files: the folder its sessions are saved in, as "<name>.txt", its
// running log and the record of all play, named relative to that folder (or by a whole path).
// A failure names a file as given here, as the player knows it: "mid.cdk", "Road.txt".
// The program's folder is ".", its current one, whose files are reached by their names alone:
// the same bytes on disk whatever the folder's own name is, or becomes while the program runs.
struct SessionFiles
{
    QString folder;
    QString logName;
    QString recordName = RecordFormat::fileName();

    QString logPath() const { return pathOf(logName); }
    QString recordPath() const { return pathOf(recordName); }
    static QString savedName(const QString &sessionName)
    {
        return sessionName + QStringLiteral(".txt");
    }
    QString savedPath(const QString &sessionName) const { return pathOf(savedName(sessionName)); }
    QString pathOf(const QString &name) const
    {
        return folder == u"." ? name : QDir(folder).filePath(name);
    }
};
