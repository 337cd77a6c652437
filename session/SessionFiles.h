// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>

// Where a session keeps its files: the folder its sessions are saved in, as "<name>.txt", and
// its running log, named relative to that folder (or by a whole path). A failure names a file
// as given here, as the player knows it: "mid.cdk", "Road.txt".
struct SessionFiles
{
    QString folder;
    QString logName;

    QString logPath() const { return QDir(folder).filePath(logName); }
    static QString savedName(const QString &sessionName)
    {
        return sessionName + QStringLiteral(".txt");
    }
    QString savedPath(const QString &sessionName) const
    {
        return QDir(folder).filePath(savedName(sessionName));
    }
};
