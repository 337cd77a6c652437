// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TextFile.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

// Writes text lines through a POSIX descriptor kept in m_fd, where a negative value means closed.
// Rewrite or Append has to come before WriteLn, and opening again first closes the earlier
// descriptor. Close reports a failure, but the destructor does not.
TextFile::TextFile(QString fileName) : m_fileName(std::move(fileName)) { }

TextFile::~TextFile()
{
    closeQuietly();
}

void TextFile::open(int flags)
{
    closeQuietly();
    const QByteArray path = QFile::encodeName(m_fileName);
    const int fd = ::open(path.constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        raiseFileError(errno, m_fileName);
    m_fd = fd;
}

void TextFile::Rewrite()
{
    open(O_WRONLY | O_CREAT | O_TRUNC);
}

void TextFile::Append()
{
    // Without O_CREAT, a missing file is an error here and is not created.
    open(O_WRONLY | O_APPEND);
}

void TextFile::WriteLn(const QString &line)
{
    if (m_fd < 0)
        throw PlatformError(QStringLiteral("I/O error 103"));
    const QByteArray bytes = line.toLocal8Bit() + "\r\n";
    if (const int error = writeAllBytes(m_fd, bytes)) {
        closeQuietly();
        raiseFileError(error, m_fileName);
    }
}

void TextFile::Close()
{
    if (m_fd < 0)
        return;
    // Clearing m_fd first keeps a failed close from being repeated on a number that may by then
    // belong to another file.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        raiseFileError(errno, m_fileName);
}

void TextFile::closeQuietly()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}
