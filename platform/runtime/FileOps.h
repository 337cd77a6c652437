// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether a file of that relative or absolute name exists. "*" and "?" in the last part of
// the name are wildcards, and a directory never counts as an existing file.
bool fileExists(const QString &fileName);

// Reads the whole source into memory, then writes it to the destination, replacing a file
// of that name. The destination appears only complete: a copy that fails part-way leaves
// no file under the destination name (and an earlier one untouched).
void copyFileThroughMemory(const QString &source, const QString &destination);

// The size of an existing file in bytes; raises the file error when it cannot be read.
qint64 fileSize(const QString &fileName);

// Cuts a file back to `size` bytes, undoing appends made after the size was taken.
void truncateFile(const QString &fileName, qint64 size);
