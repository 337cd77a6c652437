// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/TextFile.h"

#include "platform/runtime/PlatformError.h"
#include "platform/runtime/SystemText.h"

#include <utility>

// Puts checks around a system text file: it is opened by create() or openForAppend() before any
// line is written, and a failing result becomes an error that carries the name in its Qt form.
TextFile::TextFile(QString fileName)
    : m_fileName(std::move(fileName)), m_file(toSystemText(m_fileName))
{
}

void TextFile::create()
{
    checkFileResult(m_file.rewrite(), m_fileName);
}

void TextFile::openForAppend()
{
    checkFileResult(m_file.append(), m_fileName);
}

void TextFile::writeLine(const QString &line)
{
    if (!m_file.isOpen())
        throw PlatformError(QStringLiteral("I/O error 103"));
    const sys::FileResult result = m_file.writeLine(toSystemText(line));
    if (!result.ok()) {
        // Closed before the error is raised, so the object holds no open file once the exception
        // has left.
        m_file.closeQuietly();
        raiseFileError(result, m_fileName);
    }
}

void TextFile::close()
{
    checkFileResult(m_file.close(), m_fileName);
}
