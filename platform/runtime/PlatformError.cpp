// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/PlatformError.h"

#include "platform/runtime/SystemText.h"

// The text is kept twice: as UTF-8 for what(), so handlers of standard exceptions can read it, and
// as a QString for message().
PlatformError::PlatformError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString fileErrorMessage(const sys::FileResult &result, const QString &fileName)
{
    // Faults with wording of their own return here; None and Other break out to the numbered
    // message below. Only the last two cases use fileName.
    switch (result.fault) {
    case sys::FileFault::None:
        break;
    case sys::FileFault::NotFound:
        return QStringLiteral("File not found");
    case sys::FileFault::InvalidName:
        return QStringLiteral("Invalid filename");
    case sys::FileFault::TooManyOpenFiles:
        return QStringLiteral("Too many open files");
    case sys::FileFault::AccessDenied:
        return QStringLiteral("File access denied");
    case sys::FileFault::Other:
        break;
    case sys::FileFault::CannotOpenSource:
        return QStringLiteral("Cannot open file %1").arg(fileName);
    case sys::FileFault::CannotCreateDestination:
        return QStringLiteral("Cannot create file %1").arg(fileName);
    }
    // A fault of kind Other with number 28 reads "I/O error 28".
    return QStringLiteral("I/O error %1").arg(result.number);
}

void raiseFileError(const sys::FileResult &result, const QString &fileName)
{
    throw PlatformError(fileErrorMessage(result, fileName));
}

void raiseFileError(int systemErrorNumber, const QString &fileName)
{
    // The number is first sorted into a fault kind, then the overload above throws. The name goes
    // along in system text for the sorting and unchanged for the message.
    raiseFileError(sys::fileResultFor(systemErrorNumber, toSystemText(fileName)), fileName);
}

void checkFileResult(const sys::FileResult &result, const QString &fileName)
{
    if (!result.ok())
        raiseFileError(result, fileName);
}
