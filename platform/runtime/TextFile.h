// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/Files.h"

#include <QString>

// QFile tells Qt's own error, not the cause that picks the player's message.
// A checked 8-bit text file whose lines end with CR LF. Every failing call raises the file
// error for its cause; the file is never left open after Close or a failure.
class TextFile
{
public:
    explicit TextFile(QString fileName);
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    void create(); // create anew and empty, replacing any earlier content
    void openForAppend(); // open an existing file at its end; never creates it
    void writeLine(const QString &line = QString());
    void close();

private:
    QString m_fileName;
    sys::TextFileHandle m_file;
};
