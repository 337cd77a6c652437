// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/system/FileNames.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>

// File names as QStrings over the system layer's file names (report/system/FileNames.h): a
// name read from a folder or from the command line opens again, even when its bytes are not
// valid UTF-8 (they travel as the lone surrogates U+DC80..U+DCFF).
namespace report {

QString nameFromNative(const QByteArray &bytes);
QByteArray nameToNative(const QString &name);

// A path with the separators this system's users read: on Windows "Z:\\tmp\\rep\\a.txt", also when
// it was typed or found with "/"; elsewhere as it is.
QString nativePath(const QString &path);
// A name in a folder, joined with this system's separator.
QString pathInFolder(const QString &folder, const QString &name);

// The program's arguments after its own name.
QStringList argumentNames(int argc, char *argv[]);

struct PathInfo
{
    bool exists = false;
    bool isDir = false;
    bool isRegularFile = false;
    bool isLink = false;
    sys::FileKind kind = sys::FileKind::None;
    sys::FileId id; // the file itself, however it is named
    qint64 size = 0;
    QString canonical; // empty when it does not exist
    // In UTC: the local time, which costs a look at the time zone, is worked out where needed.
    QDateTime modified;
};
// Without `withCanonical`, `canonical` is left empty: finding it costs a look at every folder
// on the way.
PathInfo pathInfo(const QString &path, bool withCanonical = true);

// What a name that is not a regular file leads to, for a message: "a named pipe (FIFO)",
// "a symbolic link to a character device".
QString describeKind(const PathInfo &info);

// Names of the entries in `folder` ending in `suffix` (case-insensitive) that are not folders,
// sorted; false, with `why`, when the folder cannot be listed.
bool filesEndingIn(const QString &folder, const QString &suffix, QStringList &names, QString *why);

// The whole regular file, of at most `limit` bytes; `why` says why it could not be read.
sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, QByteArray &bytes,
                                 QString *why);
// The same into `buffer`, which keeps its room for the next file: a folder of sessions is read
// file after file.
sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, std::string &buffer,
                                 QString *why);
// The same mapped into memory where it can be (a long record of play).
sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, sys::FileBytes &bytes,
                                 QString *why);

} // namespace report
