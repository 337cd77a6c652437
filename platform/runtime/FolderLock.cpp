// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FolderLock.h"

#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <optional>

namespace {

// What a lock file says of its holder. Qt writes the process id, the program, the host name
// and, since Qt 5.10, the machine's and the boot's unique ids, one a line.
struct LockOwner
{
    qint64 processId = 0;
    QString hostName;
    QByteArray machineId;
    QByteArray bootId;
};

std::optional<LockOwner> ownerOf(const QLockFile &file, const QString &path)
{
    LockOwner owner;
    if (!file.getLockInfo(&owner.processId, &owner.hostName, nullptr))
        return std::nullopt;
    QFile reader(path);
    if (reader.open(QIODevice::ReadOnly)) {
        for (int line = 0; line < 3; ++line)
            reader.readLine();
        owner.machineId = reader.readLine().trimmed();
        owner.bootId = reader.readLine().trimmed();
    }
    return owner;
}

// The host name Qt writes into its locks.
QString thisHostName()
{
#if defined(Q_OS_WIN)
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// The same test Qt makes before it looks for the lock's process on this computer: the
// machine ids when both are known (two computers of a lab may share a host name), else the
// host names.
bool onThisComputer(const LockOwner &owner)
{
    const QByteArray ourMachineId = QSysInfo::machineUniqueId();
    if (!owner.machineId.isEmpty() && !ourMachineId.isEmpty())
        return owner.machineId == ourMachineId;
    return owner.hostName.isEmpty() || owner.hostName == thisHostName();
}

bool stillRunning(const LockOwner &owner)
{
    if (!owner.bootId.isEmpty() && owner.bootId != QSysInfo::bootUniqueId())
        return false; // written before this computer last started
    return sys::processRunning(owner.processId);
}

} // namespace

FolderLock::FolderLock() : m_path(QDir::current().absoluteFilePath(kFileName)), m_file(m_path)
{
    // A lock is stale when its process has gone, never because of its age: a player may keep
    // the program open for days.
    m_file.setStaleLockTime(0);
}

FolderLock::Outcome FolderLock::tryLock()
{
    if (m_file.tryLock(0))
        return Outcome::Locked;
    if (m_file.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    // Qt has already taken over a lock whose process is gone from this computer, where it
    // could remove it.
    const std::optional<LockOwner> owner = ownerOf(m_file, m_path);
    if (!owner)
        return Outcome::Running;
    if (!onThisComputer(*owner)) {
        m_holder = { owner->hostName, QFileInfo(m_path).lastModified() };
        return Outcome::HeldElsewhere;
    }
    // A dead program's lock that stays is one this folder does not let us remove.
    return stillRunning(*owner) ? Outcome::Running : Outcome::Unavailable;
}

FolderLock::Outcome FolderLock::takeOver()
{
    // Another program may have taken the folder while the player was asked; its lock is not
    // the one the player judged.
    const std::optional<LockOwner> owner = ownerOf(m_file, m_path);
    if (owner
        && (onThisComputer(*owner) || owner->hostName != m_holder.computer
            || QFileInfo(m_path).lastModified() != m_holder.since))
        return tryLock();
    const sys::FileResult removed = sys::removeFile(toSystemText(m_path));
    if (removed.fault == sys::FileFault::AccessDenied)
        return Outcome::Unavailable;
    // On Windows the program holding a lock keeps the file open, and so undeletable.
    if (!removed.ok() && removed.fault != sys::FileFault::NotFound)
        return Outcome::Running;
    return tryLock();
}
