// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/NativePaths.h"

#include "platform/system/FileNames.h"

#include <QDir>

namespace report {

// Converts between the Qt types the report uses and the standard strings of the sys functions,
// which do the actual file work. Names cross as UTF-16 units and are not checked or replaced here,
// so the lone surrogates that stand for odd bytes survive the way there and back. No state is kept
// between calls.
QString nameFromNative(const QByteArray &bytes)
{
    return QString::fromStdU16String(sys::nameFromBytes(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QByteArray nameToNative(const QString &name)
{
    const std::string bytes = sys::bytesFromName(name.toStdU16String());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QStringList argumentNames(int argc, char *argv[])
{
    QStringList names;
    for (const std::u16string &name : sys::argumentNames(argc, argv))
        names << QString::fromStdU16String(name);
    return names;
}

PathInfo pathInfo(const QString &path)
{
    const sys::PathInfo info = sys::pathInfo(path.toStdU16String());
    // A missing path gets a null QDateTime, since seconds turned into a date would pass for a real
    // time.
    return PathInfo{ info.exists, info.isFolder, info.isRegularFile,
                     QDir::fromNativeSeparators(QString::fromStdU16String(info.canonical)),
                     info.exists ? QDateTime::fromSecsSinceEpoch(info.modified) : QDateTime() };
}

QStringList filesEndingIn(const QString &folder, const QString &suffix)
{
    std::vector<std::u16string> files;
    std::string why;
    // A folder that cannot be listed is reported as one without saved sessions.
    if (!sys::filesEndingIn(folder.toStdU16String(), suffix.toStdU16String(), files, why))
        return {};
    QStringList names;
    for (const std::u16string &file : files)
        names << QString::fromStdU16String(file);
    return names;
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *why)
{
    std::string content;
    std::string reason;
    const bool read = sys::readWholeFile(path.toStdU16String(), content, reason);
    if (!read)
        *why = QString::fromStdString(reason);
    // Assigned on failure too, so the caller's old bytes do not remain. `why` is written on
    // failure alone and must not be null then.
    bytes = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    return read;
}

} // namespace report
