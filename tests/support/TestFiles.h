// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Folders and files of a test, and the program's errors, on Qt Core alone.

// Runs a test in a fresh temporary current directory, for the code that works in it.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Makes a folder immutable (chattr +i), so that even root cannot create files in it, and
// lifts the flag again when it goes out of scope.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(QString path);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;
    bool ok() const { return m_ok; }
    void release();

private:
    QString m_path;
    bool m_ok = false;
};

// The whole content of a file, or a null array when it cannot be read.
QByteArray fileBytes(const QString &fileName);
// Writes a file whole, failing the test when it cannot.
void writeFile(const QString &name, const QByteArray &bytes);

// The message of the program's error that `operation` raises, or "(no error)".
QString failureOf(const std::function<void()> &operation);
