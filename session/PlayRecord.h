// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The record of play: every line is appended, none is ever emptied or rewritten
// (docs/file-formats.md). Only the file's end is read, however long the record grows.
class PlayRecord
{
public:
    // `path` is where the file lies, `name` how a failure names it ("played.cdk").
    PlayRecord(QString path, QString name);

    // Appends the line of `text` (RecordFormat's, without its hash), chained to the last line
    // whose hash holds; a missing or empty record is begun with its header, and a torn last
    // line is ended first. The line is on the disk when this returns; a failure raises the
    // file error naming the record.
    void append(const QByteArray &text);

private:
    QString m_path;
    QString m_name;
};
