// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

namespace report {

// File names as the system keeps them. On Unix a name is bytes that need not be valid UTF-8
// (a file copied from an old Latin-1 disk); such bytes travel in a QString as the lone
// surrogates U+DC80..U+DCFF, so that every name read from a folder or from the command line
// can be opened again and shown.
QString nameFromNative(const QByteArray &bytes);
QByteArray nameToNative(const QString &name);

struct PathInfo
{
    bool exists = false;
    bool isDir = false;
    bool isRegularFile = false;
    QString canonical; // empty when it does not exist
    QDateTime modified;
};
PathInfo pathInfo(const QString &path);

// Names of the regular files in `folder` ending in `suffix` (case-insensitive), sorted.
QStringList filesEndingIn(const QString &folder, const QString &suffix);

// Opens for reading; `why` says why it failed.
bool openForReading(QFile &file, const QString &path, QString *why);

} // namespace report
