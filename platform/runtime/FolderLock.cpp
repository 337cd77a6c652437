// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FolderLock.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Desktop.h"
#include "platform/system/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// and, since Qt 5.10, the machine's and the boot's unique ids, one a line. Without /proc Qt
// cannot name its own program and leaves that line empty.
struct LockOwner
{
    qint64 processId = 0;
    QString hostName;
    QByteArray machineId;
    QByteArray bootId;
};

struct LockContent
{
    enum class Kind { Missing, Unreadable, Unnamed, Named };
    Kind kind = Kind::Missing;
    LockOwner owner; // when named
};

// Read here rather than with QLockFile::getLockInfo(), which takes a file cut off after its
// first line for a whole lock: a lock names a program only when its process id, program and
// host lines are all there.
LockContent contentOf(const QString &path)
{
    QFile reader(path);
    if (!reader.open(QIODevice::ReadOnly))
        return { QFile::exists(path) ? LockContent::Kind::Unreadable : LockContent::Kind::Missing,
                 {} };
    QList<QByteArray> lines = reader.read(4096).split('\n');
    if (lines.size() < 4)
        return { LockContent::Kind::Unnamed, {} };
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    LockOwner owner;
    bool isNumber = false;
    owner.processId = lines[0].toLongLong(&isNumber);
    if (!isNumber || owner.processId <= 0)
        return { LockContent::Kind::Unnamed, {} };
    owner.hostName = QString::fromUtf8(lines[2]);
    if (lines.size() > 4)
        owner.machineId = lines[3].trimmed();
    if (lines.size() > 5)
        owner.bootId = lines[4].trimmed();
    return { LockContent::Kind::Named, owner };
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
    // Not holding the lock, this process cannot be its holder: where every start gets the same
    // process id, the lock is an ended program's.
    if (owner.processId == QCoreApplication::applicationPid())
        return false;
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

// What a lock left after a removal was tried says of the folder. Where nothing may be
// removed, nothing can be written either; a lock a program holds, or one whose holder cannot be
// seen, is kept by a running program. None when it went (or was gone already).
std::optional<FolderLock::Outcome> refusalOf(sys::LockRemoval removal)
{
    switch (removal) {
    case sys::LockRemoval::Removed:
    case sys::LockRemoval::Gone:
        return std::nullopt;
    case sys::LockRemoval::Refused:
        return FolderLock::Outcome::Unavailable;
    case sys::LockRemoval::Held:
    case sys::LockRemoval::Unreadable:
    case sys::LockRemoval::Failed:
        break;
    }
    return FolderLock::Outcome::Running;
}

// The same file, not written to since it was judged.
bool unchanged(const sys::Entry &now, const sys::Entry &judged)
{
    return now.sameFileAs(judged) && now.size == judged.size && now.modifiedMs == judged.modifiedMs;
}

} // namespace

FolderLock::FolderLock(const QString &folder, const Clock &clock)
    : m_path(folder == u"." ? kFileName : QDir(folder).filePath(kFileName)),
      m_clock(clock),
      m_file(m_path),
      m_pause([](std::chrono::milliseconds pause) { QThread::msleep(pause.count()); })
{
    // A lock is stale when its process has gone, never because of its age: a player may keep
    // the program open for days.
    m_file.setStaleLockTime(0);
}

QString FolderLock::placeShown(const QString &name)
{
    // The current folder's name as Qt decodes it; one that is not text in the system's
    // encoding names no folder, and the name alone is shown.
    const QString whole = QDir::current().absoluteFilePath(name);
    if (QDir::isAbsolutePath(name) || QFileInfo(QFileInfo(whole).path()).isDir())
        return QDir::toNativeSeparators(QDir::cleanPath(whole));
    return QDir::toNativeSeparators(name);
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
    m_obstructedName = m_path;
    m_obstruction = obstructionOf(sys::entryAt(toSystemText(m_path)));
    if (m_obstruction != Obstruction::None)
        return Outcome::Obstructed;
    if (m_file.tryLock(0))
        return Outcome::Locked;
    if (m_file.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    // Qt has already taken over a lock whose process is gone from this computer, unless
    // another program was taking it over at the same moment.
    const LockContent content = contentOf(m_path);
    switch (content.kind) {
    case LockContent::Kind::Missing: // removed since Qt looked
        return attemptsLeft <= 1 ? Outcome::Running : lockOrJudge(attemptsLeft - 1);
    case LockContent::Kind::Unreadable:
        return Outcome::Running;
    case LockContent::Kind::Unnamed:
        return takeOverUnnamed(attemptsLeft);
    case LockContent::Kind::Named:
        break;
    }
    const LockOwner &owner = content.owner;
    if (!onThisComputer(owner)) {
        m_holder = { owner.hostName,
                     QDateTime::fromMSecsSinceEpoch(sys::entryAt(toSystemText(m_path)).modifiedMs,
                                                    Qt::UTC)
                             .toLocalTime() };
        return Outcome::HeldElsewhere;
    }
    return stillRunning(owner) ? Outcome::Running : removeDeadLock(attemptsLeft, true);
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
    return removeDeadLock(attemptsLeft, false);
}

// Removes the lock just judged dead, and judges the folder again: another program may take it
// first. `named` says how it was judged.
FolderLock::Outcome FolderLock::removeDeadLock(int attemptsLeft, bool named)
{
    if (attemptsLeft <= 1)
        return Outcome::Running;
    const std::string path = toSystemText(m_path);
    const sys::Entry judged = sys::entryAt(path);
    if (judged.kind != sys::Entry::Kind::File)
        return lockOrJudge(attemptsLeft - 1);
    // Qt's take-over of a dead program's lock goes through this second lock too, so that two
    // programs that judged the same lock do not both remove it: the later one would remove the
    // lock the first has made since. Something else standing there would keep every take-over
    // out for ever.
    const QString removingName = m_path + QStringLiteral(".rmlock");
    m_obstruction = obstructionOf(sys::entryAt(toSystemText(removingName)));
    if (m_obstruction != Obstruction::None) {
        m_obstructedName = removingName;
        return Outcome::Obstructed;
    }
    QLockFile removing(removingName);
    if (!removing.tryLock(0)) {
        if (removing.error() != QLockFile::LockFailedError)
            return Outcome::Unavailable; // nothing can be made or removed here
        // Another program is taking the folder over: what it leaves is judged.
        m_pause(kLookInterval);
        return lockOrJudge(attemptsLeft - 1);
    }
    if (m_beforeRemoving)
        m_beforeRemoving();
    const LockContent now = contentOf(m_path);
    if (!unchanged(sys::entryAt(path), judged)
        || now.kind != (named ? LockContent::Kind::Named : LockContent::Kind::Unnamed)) {
        removing.unlock();
        return lockOrJudge(attemptsLeft - 1);
    }
    const std::optional<Outcome> refused = refusalOf(sys::removeUnheldLock(path));
    removing.unlock();
    return refused ? *refused : lockOrJudge(attemptsLeft - 1);
}

FolderLock::Outcome FolderLock::takeOver()
{
    // Another program may have taken the folder while the player was asked; its lock is not
    // the one the player judged.
    const LockContent content = contentOf(m_path);
    const sys::Entry entry = sys::entryAt(toSystemText(m_path));
    if (entry.kind != sys::Entry::Kind::File || content.kind != LockContent::Kind::Named
        || onThisComputer(content.owner) || content.owner.hostName != m_holder.computer
        || QDateTime::fromMSecsSinceEpoch(entry.modifiedMs, Qt::UTC).toLocalTime()
                != m_holder.since)
        return tryLock();
    const std::optional<Outcome> refused = refusalOf(sys::removeUnheldLock(toSystemText(m_path)));
    return refused ? *refused : tryLock();
}
