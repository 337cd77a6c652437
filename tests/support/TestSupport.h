// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `action` and answers every message box it opens with its "OK" button, returning the
// boxes in the order they appeared. Polls for the modal box, which appears only after the
// action has started.
QList<SeenBox> answerMessageBoxes(const std::function<void()> &action);

// Runs every test function in a fresh temporary current directory.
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

// The program's look and its ten windows, created as at start-up in a fresh directory.
// Programs the windows would start (the text editor) are recorded, never started.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;
    QString directory() const { return m_dir.path(); }
    // The start-up error boxes, if any.
    const QList<SeenBox> &startupBoxes() const { return m_startupBoxes; }

private:
    TemporaryWorkingDirectory m_dir;
    QList<SeenBox> m_startupBoxes;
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
