// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/FileResult.h"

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

// The message a failed file call is reported with ("File not found", "I/O error 28", ...);
// `fileName` is the file the failure names.
QString fileErrorMessage(const sys::FileResult &result, const QString &fileName);

// Raises the file error for a failed file call on `fileName`.
[[noreturn]] void raiseFileError(const sys::FileResult &result, const QString &fileName);

// Raises the file error for a system error number (errno, or GetLastError() on Windows).
[[noreturn]] void raiseFileError(int systemErrorNumber, const QString &fileName);

// Raises the file error when the call failed; does nothing when it succeeded.
void checkFileResult(const sys::FileResult &result, const QString &fileName);
