// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// File names as QStrings over the system layer's file names (platform/system/FileNames.h): a
// name read from a folder or from the command line opens again, even when its bytes are not
// valid UTF-8 (they travel as the lone surrogates U+DC80..U+DCFF).
namespace report {

QString nameFromNative(const QByteArray &bytes);
QByteArray nameToNative(const QString &name);

// The program's arguments after its own name.
QStringList argumentNames(int argc, char *argv[]);

struct PathInfo
{
    bool exists = false;
    bool isDir = false;
    bool isRegularFile = false;
    QString canonical; // empty when it does not exist
    QDateTime modified;
};
PathInfo pathInfo(const QString &path);

// Names of the regular files in `folder` ending in `suffix` (case-insensitive), sorted; none
// when the folder cannot be listed.
QStringList filesEndingIn(const QString &folder, const QString &suffix);

// The whole file; `why` says why it could not be read.
bool readWholeFile(const QString &path, QByteArray &bytes, QString *why);

} // namespace report
