// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestFiles.h"

#include "platform/runtime/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// Gives tests a temporary current directory, a folder that refuses new files, whole-file reads and
// writes, and an operation's error as text. The two folder classes undo their change in their
// destructors.
TemporaryWorkingDirectory::TemporaryWorkingDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    // Runs before m_dir is destroyed, so the temporary folder is no longer the current one when it
    // is removed.
    QDir::setCurrent(m_previous);
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

ImmutableFolder::ImmutableFolder(QString path) : m_path(std::move(path))
{
    QDir().mkpath(m_path);
    // A chattr that is missing or refused also leaves m_ok false, so release() then runs nothing.
    m_ok = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), m_path }) == 0;
}

ImmutableFolder::~ImmutableFolder()
{
    release();
}

void ImmutableFolder::release()
{
    if (m_ok)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), m_path });
    m_ok = false;
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    QVERIFY2(file.write(bytes) == bytes.size(), qPrintable(name));
}

QString failureOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const PlatformError &error) {
        // Other exception types pass through to the caller.
        return error.message();
    }
    return QStringLiteral("(no error)");
}
