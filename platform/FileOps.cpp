// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileOps.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "*" matches any run of characters, "?" exactly one; nothing else is special.
bool wildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool isRegularFile(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// mkstemp makes the file private; a saved session gets the usual permissions instead.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

bool FileExists(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : fileName.left(slash + 1);
    const QString pattern = fileName.mid(slash + 1);
    // A file whose name holds the wildcard characters themselves exists too.
    if (!pattern.isEmpty() && isRegularFile(fileName))
        return true;
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
        return false;

    QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (wildcardMatch(pattern, entry) && isRegularFile(dir.filePath(entry)))
            return true;
    return false;
}

void CopyFileThroughMemory(const QString &source, const QString &destination)
{
    QByteArray content;
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            throw PlatformError(QStringLiteral("Cannot open file %1").arg(source));
        content = in.readAll();
        if (in.error() != QFileDevice::NoError)
            throw PlatformError(QStringLiteral("Cannot open file %1").arg(source));
    }

    const QString cannotCreate = QStringLiteral("Cannot create file %1").arg(destination);
    if (QFileInfo(destination).isDir())
        throw PlatformError(cannotCreate);
    QByteArray tempName = QFile::encodeName(destination) + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        throw PlatformError(cannotCreate);
    ::fchmod(fd, 0666 & ~currentUmask());

    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tempName.constData());
        raiseFileError(error, destination);
    };
    if (const int error = writeAllBytes(fd, content))
        fail(error);
    if (::fsync(fd) != 0 && errno != EINVAL)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        raiseFileError(error, destination);
    }
    if (::rename(tempName.constData(), QFile::encodeName(destination).constData()) != 0) {
        ::unlink(tempName.constData());
        throw PlatformError(cannotCreate);
    }
}

qint64 FileSizeOf(const QString &fileName)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        raiseFileError(errno, fileName);
    return static_cast<qint64>(info.st_size);
}

void TruncateFile(const QString &fileName, qint64 size)
{
    if (::truncate(QFile::encodeName(fileName).constData(), static_cast<off_t>(size)) != 0)
        raiseFileError(errno, fileName);
}
