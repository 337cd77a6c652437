// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/NativePaths.h"

#include "report/system/FileNames.h"

#include <QDir>

namespace report {

// Carries names and paths between Qt's strings and the system layer's UTF-16 ones, so that callers
// hold Qt types while `sys` does the work on files. Where a name crosses, its UTF-16 units are
// copied one for one, which keeps the lone surrogates that a trip through UTF-8 would replace.
// Reasons for a failure come back as plain UTF-8 text and reach the caller through `why`.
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

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString pathInFolder(const QString &folder, const QString &name)
{
    // "C:" is the current folder of drive C, not its top.
    const QString native = nativePath(folder);
    // A folder that already ends in the separator gets no second one: "/tmp/" and "/tmp" both give
    // "/tmp/a.txt". "C:" gives "C:a.txt", since a separator there would lead to the drive's top.
    return native.endsWith(QDir::separator()) || native.endsWith(QLatin1Char(':'))
            ? native + name
            : native + QDir::separator() + name;
}

QStringList argumentNames(int argc, char *argv[])
{
    QStringList names;
    for (const std::u16string &name : sys::argumentNames(argc, argv))
        names << QString::fromStdU16String(name);
    return names;
}

PathInfo pathInfo(const QString &path, bool withCanonical)
{
    const sys::PathInfo info = sys::pathInfo(path.toStdU16String(), withCanonical);
    // Filled by position, so the order must stay that of the fields in PathInfo: two of the four
    // bools swapped would still compile. A missing file gets an invalid date, not one in 1970.
    return PathInfo{ info.exists,
                     info.isFolder,
                     info.isRegularFile,
                     info.isLink,
                     info.kind,
                     info.id,
                     static_cast<qint64>(info.size),
                     QDir::fromNativeSeparators(QString::fromStdU16String(info.canonical)),
                     info.exists ? QDateTime::fromSecsSinceEpoch(info.modified, Qt::UTC)
                                 : QDateTime() };
}

QString describeKind(const PathInfo &info)
{
    QString kind;
    switch (info.kind) {
    case sys::FileKind::None:
        kind = QStringLiteral("nothing");
        break;
    case sys::FileKind::RegularFile:
        kind = QStringLiteral("a file");
        break;
    case sys::FileKind::Folder:
        kind = QStringLiteral("a folder");
        break;
    case sys::FileKind::Fifo:
        kind = QStringLiteral("a named pipe (FIFO)");
        break;
    case sys::FileKind::CharacterDevice:
        kind = QStringLiteral("a character device");
        break;
    case sys::FileKind::BlockDevice:
        kind = QStringLiteral("a block device");
        break;
    case sys::FileKind::Socket:
        kind = QStringLiteral("a socket");
        break;
    case sys::FileKind::Other:
        kind = QStringLiteral("not a regular file");
        break;
    }
    // With kind None, a link reads "a symbolic link to nothing".
    return info.isLink ? QStringLiteral("a symbolic link to ") + kind : kind;
}

bool filesEndingIn(const QString &folder, const QString &suffix, QStringList &names, QString *why)
{
    std::vector<std::u16string> files;
    std::string reason;
    // Cleared before the listing, so that a failure leaves no names of an earlier folder behind.
    names.clear();
    if (!sys::filesEndingIn(folder.toStdU16String(), suffix.toStdU16String(), files, reason)) {
        *why = QString::fromStdString(reason);
        return false;
    }
    for (const std::u16string &file : files)
        names << QString::fromStdU16String(file);
    return true;
}

sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, std::string &buffer,
                                 QString *why)
{
    std::string reason;
    // `limit` must not be negative: as an unsigned number, -1 would become the largest limit there
    // is.
    const sys::ReadOutcome outcome = sys::readRegularFile(
            path.toStdU16String(), static_cast<std::uint64_t>(limit), buffer, reason);
    // `why` is written for Failed alone; after another outcome it keeps its old text, so callers
    // must look at the outcome first.
    if (outcome == sys::ReadOutcome::Failed)
        *why = QString::fromStdString(reason);
    return outcome;
}

sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, sys::FileBytes &bytes,
                                 QString *why)
{
    std::string reason;
    const sys::ReadOutcome outcome = sys::readRegularFile(
            path.toStdU16String(), static_cast<std::uint64_t>(limit), bytes, reason);
    if (outcome == sys::ReadOutcome::Failed)
        *why = QString::fromStdString(reason);
    return outcome;
}

sys::ReadOutcome readRegularFile(const QString &path, qint64 limit, QByteArray &bytes, QString *why)
{
    std::string content;
    const sys::ReadOutcome outcome = readRegularFile(path, limit, content, why);
    // Replaced whatever the outcome, so the caller's earlier bytes are gone even after a failure.
    // The content is copied, and for that moment held twice.
    bytes = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    return outcome;
}

} // namespace report
