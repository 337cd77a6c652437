// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <stdexcept>

// The one kind of failure the platform raises. A handler never catches it: the handler
// guard reports its message in the general error box and the program carries on.
class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Raises the file error for a failed system call on `fileName`, from its errno value.
[[noreturn]] void raiseFileError(int errorNumber, const QString &fileName);

// The message a file error number is reported with ("File not found", "I/O error 28", ...).
QString fileErrorMessage(int errorNumber, const QString &fileName);

// Writes all bytes to an open file descriptor; 0 when done, otherwise the errno value.
int writeAllBytes(int fd, const QByteArray &bytes);
