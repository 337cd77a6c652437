// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FolderLock.h"

#include <QDir>
#include <limits>

FolderLock::FolderLock() : m_file(QDir::current().absoluteFilePath(kFileName))
{
    // A lock is stale when its process has gone, not when it is old: a player may keep the
    // program open for days.
    m_file.setStaleLockTime(std::numeric_limits<int>::max());
}

FolderLock::Outcome FolderLock::tryLock()
{
    if (m_file.tryLock(0))
        return Outcome::Locked;
    return m_file.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother
                                                        : Outcome::Unavailable;
}
