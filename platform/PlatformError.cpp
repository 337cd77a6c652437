// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlatformError.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

// Words errno values as messages, raises them as exceptions, and writes whole byte arrays to
// descriptors. raiseFileError throws the text that fileErrorMessage picks, whereas writeAllBytes
// returns the errno value, so that its caller can clean up before raising it.
PlatformError::PlatformError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString fileErrorMessage(int errorNumber, const QString &fileName)
{
    switch (errorNumber) {
    case ENOENT: {
        // A missing file in an existing folder is "not found"; a missing folder on the
        // way to it makes the whole name invalid.
        const QString folder = QFileInfo(fileName).path();
        // A bare name such as "x.txt" has the path ".", so the current folder is the one tested.
        return QFileInfo(folder).isDir() ? QStringLiteral("File not found")
                                         : QStringLiteral("Invalid filename");
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(errorNumber);
    }
}

void raiseFileError(int errorNumber, const QString &fileName)
{
    throw PlatformError(fileErrorMessage(errorNumber, fileName));
}

int writeAllBytes(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<size_t>(bytes.size() - written));
        // A signal interrupted the call before it wrote anything, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // write() may take fewer bytes than asked: if it takes 4 of 10, the next call starts at
        // offset 4 with 6 left.
        written += n;
    }
    return 0;
}
