// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <functional>

class Clock;

// QLockFile locks, but its getLockInfo() takes a file cut off after its first line for a
// whole lock, so the holder is read here.
// One running program per folder: the program works in one folder (the session log there is
// emptied at start-up), so a second program started there would wipe the first one's session.
// The lock is a file in that folder that names the process holding it and its computer. A lock
// is taken over only when its program is known to have ended: one left on this computer by a
// program that crashed or was killed, one that names this very process (where every start gets
// the same process id, as in a container), and one that names no program at all (a power cut
// between making the file and writing it); and never while a running program still holds the
// file (Files.h). A lock that cannot be read is another user's, whose program may run.
// Whether a program on another computer (a folder on a network share or a USB stick) still
// runs cannot be seen from here: the player is asked, and takeOver() follows a yes.
// The folder is named as the program names it, "." for its current folder: the lock's file is
// reached by that name alone, so that a folder renamed meanwhile, or one whose name is not
// text, still holds it.
class FolderLock
{
public:
    enum class Outcome {
        Locked, // this program holds the folder
        Running, // a program that is running holds it
        HeldElsewhere, // another computer's program holds it, or did: holder() says which
        Unavailable, // no lock can be made here (no write access); nothing to protect either
        Obstructed, // a folder or a link stands where the lock goes: obstruction() says which
    };

    struct Holder
    {
        QString computer; // its host name
        QDateTime since; // when it took the folder, in local time
    };

    enum class Obstruction { None, Folder, Link, SpecialFile };

    // A program writes its lock the moment it makes it. One that names no program and is
    // younger than this may be another program's that is being written; it is waited for. A
    // USB stick's FAT keeps times to 2 seconds and a network share may be slow to show what
    // was written: 5 seconds cover both.
    static constexpr std::chrono::milliseconds kUnwrittenLockAge{ 5000 };

    FolderLock(const QString &folder, const Clock &clock);
    Outcome tryLock();
    // Removes the lock of holder(), whose program the player says has ended, and takes the
    // folder.
    Outcome takeOver();
    const Holder &holder() const { return m_holder; }
    Obstruction obstruction() const { return m_obstruction; }
    // The lock's place, as the player would look for it: a whole path where the current
    // folder's name can be shown.
    QString path() const { return placeShown(m_path); }
    // Where the obstruction stands: the lock's place, or that of the second lock a take-over
    // takes (kFileName + ".rmlock").
    QString obstructedPath() const { return placeShown(m_obstructedName); }

    // For tests: what the program does while it waits for an unwritten lock or for another
    // program's take-over (sleeps), and a step just before a lock is removed (none).
    void setPause(std::function<void(std::chrono::milliseconds)> pause);
    void setBeforeRemoving(std::function<void()> step);

    static inline const QString kFileName = QStringLiteral(".clairdeck.lock");

private:
    Outcome lockOrJudge(int attemptsLeft);
    Outcome takeOverUnnamed(int attemptsLeft);
    Outcome removeDeadLock(int attemptsLeft, bool named);
    static QString placeShown(const QString &name);

    QString m_path; // relative to the current folder where the folder is
    QString m_obstructedName;
    const Clock &m_clock;
    QLockFile m_file;
    Holder m_holder;
    Obstruction m_obstruction = Obstruction::None;
    std::function<void(std::chrono::milliseconds)> m_pause;
    std::function<void()> m_beforeRemoving;
};
