// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FolderLock.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <optional>

namespace {

using namespace std::chrono_literals;

// How often a lock that is being written is looked at again.
constexpr std::chrono::milliseconds kLookInterval = 100ms;
// Rounds of judging a lock that keeps changing under us: other programs are taking the folder.
constexpr int kAttempts = 4;

// What a lock file says of its holder. Qt writes the process id, the program, the host name
// and, since Qt 5.10, the machine's and the boot's unique ids, one a line.
struct LockOwner
{
    qint64 processId = 0;
    QString hostName;
    QByteArray machineId;
    QByteArray bootId;
};

// Read here rather than with QLockFile::getLockInfo(), which takes a file cut off after its
// first line for a whole lock: a lock names a program only when its process id, program and
// host lines are all there.
std::optional<LockOwner> ownerOf(const QString &path)
{
    QFile reader(path);
    if (!reader.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QByteArray> lines = reader.read(4096).split('\n');
    if (lines.size() < 4)
        return std::nullopt;
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    LockOwner owner;
    bool isNumber = false;
    owner.processId = lines[0].toLongLong(&isNumber);
    if (!isNumber || owner.processId <= 0 || lines[1].isEmpty())
        return std::nullopt;
    owner.hostName = QString::fromUtf8(lines[2]);
    if (lines.size() > 4)
        owner.machineId = lines[3].trimmed();
    if (lines.size() > 5)
        owner.bootId = lines[4].trimmed();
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

FolderLock::Obstruction obstructionOf(const sys::Entry &entry)
{
    switch (entry.kind) {
    case sys::Entry::Kind::Folder:
        return FolderLock::Obstruction::Folder;
    case sys::Entry::Kind::Link:
        return FolderLock::Obstruction::Link;
    case sys::Entry::Kind::Other:
        return FolderLock::Obstruction::SpecialFile;
    case sys::Entry::Kind::Missing:
    case sys::Entry::Kind::File:
        break;
    }
    return FolderLock::Obstruction::None;
}

// What a lock that could not be removed says of the folder: where nothing may be removed,
// nothing can be written either; on Windows the program holding a lock keeps the file open, and
// so undeletable. None when it went (or was gone already).
std::optional<FolderLock::Outcome> refusalOf(const sys::FileResult &removed)
{
    if (removed.fault == sys::FileFault::AccessDenied)
        return FolderLock::Outcome::Unavailable;
    if (!removed.ok() && removed.fault != sys::FileFault::NotFound)
        return FolderLock::Outcome::Running;
    return std::nullopt;
}

// The same file, not written to since it was judged.
bool unchanged(const sys::Entry &now, const sys::Entry &judged)
{
    return now.sameFileAs(judged) && now.size == judged.size && now.modifiedMs == judged.modifiedMs;
}

} // namespace

FolderLock::FolderLock(const QString &folder, const Clock &clock)
    : m_path(QDir(folder).absoluteFilePath(kFileName)),
      m_clock(clock),
      m_file(m_path),
      m_pause([](std::chrono::milliseconds pause) { QThread::msleep(pause.count()); })
{
    // A lock is stale when its process has gone, never because of its age: a player may keep
    // the program open for days.
    m_file.setStaleLockTime(0);
}

void FolderLock::setPause(std::function<void(std::chrono::milliseconds)> pause)
{
    m_pause = std::move(pause);
}

void FolderLock::setBeforeRemoving(std::function<void()> step)
{
    m_beforeRemoving = std::move(step);
}

FolderLock::Outcome FolderLock::tryLock()
{
    return lockOrJudge(kAttempts);
}

FolderLock::Outcome FolderLock::lockOrJudge(int attemptsLeft)
{
    // Looked at before Qt reads the lock, which would follow a link to whatever it names.
    m_obstruction = obstructionOf(sys::entryAt(toSystemText(m_path)));
    if (m_obstruction != Obstruction::None)
        return Outcome::Obstructed;
    if (m_file.tryLock(0))
        return Outcome::Locked;
    if (m_file.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    // Qt has already taken over a lock whose process is gone from this computer, where it
    // could remove it.
    const std::optional<LockOwner> owner = ownerOf(m_path);
    if (!owner)
        return takeOverUnnamed(attemptsLeft);
    if (!onThisComputer(*owner)) {
        m_holder = { owner->hostName,
                     QDateTime::fromMSecsSinceEpoch(sys::entryAt(toSystemText(m_path)).modifiedMs,
                                                    Qt::UTC)
                             .toLocalTime() };
        return Outcome::HeldElsewhere;
    }
    // A dead program's lock that stays is one this folder does not let us remove.
    return stillRunning(*owner) ? Outcome::Running : Outcome::Unavailable;
}

FolderLock::Outcome FolderLock::takeOverUnnamed(int attemptsLeft)
{
    // Something keeps making locks here as fast as they are judged: programs are starting.
    if (attemptsLeft <= 1)
        return Outcome::Running;
    const std::string path = toSystemText(m_path);
    const sys::Entry judged = sys::entryAt(path);
    if (judged.kind != sys::Entry::Kind::File)
        return lockOrJudge(attemptsLeft - 1);
    std::chrono::milliseconds waited{ 0 };
    while (m_clock.nowUtc().toMSecsSinceEpoch() - judged.modifiedMs < kUnwrittenLockAge.count()
           && waited < kUnwrittenLockAge) {
        m_pause(kLookInterval);
        waited += kLookInterval;
        if (!unchanged(sys::entryAt(path), judged))
            return lockOrJudge(attemptsLeft - 1); // written, removed or replaced meanwhile
    }
    // Qt's take-over of a dead program's lock goes through this second lock too, so that two
    // programs that judged the same lock do not both remove it: the later one would remove the
    // lock the first has made since.
    QLockFile removing(m_path + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0)) {
        if (removing.error() != QLockFile::LockFailedError)
            return Outcome::Unavailable; // nothing can be made or removed here
        m_pause(kLookInterval);
        return lockOrJudge(attemptsLeft - 1);
    }
    if (m_beforeRemoving)
        m_beforeRemoving();
    if (!unchanged(sys::entryAt(path), judged) || ownerOf(m_path)) {
        removing.unlock();
        return lockOrJudge(attemptsLeft - 1);
    }
    const std::optional<Outcome> refused = refusalOf(sys::removeFile(path));
    removing.unlock();
    return refused ? *refused : lockOrJudge(attemptsLeft - 1);
}

FolderLock::Outcome FolderLock::takeOver()
{
    // Another program may have taken the folder while the player was asked; its lock is not
    // the one the player judged.
    const std::optional<LockOwner> owner = ownerOf(m_path);
    const sys::Entry entry = sys::entryAt(toSystemText(m_path));
    if (entry.kind != sys::Entry::Kind::File || !owner || onThisComputer(*owner)
        || owner->hostName != m_holder.computer
        || QDateTime::fromMSecsSinceEpoch(entry.modifiedMs, Qt::UTC).toLocalTime()
                != m_holder.since)
        return tryLock();
    const std::optional<Outcome> refused = refusalOf(sys::removeFile(toSystemText(m_path)));
    return refused ? *refused : tryLock();
}
