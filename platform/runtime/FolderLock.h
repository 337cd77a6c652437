// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

// One running program per folder: the program works in its current folder (the session log
// there is emptied at start-up), so a second program started there would wipe the first
// one's session. The lock is a file beside the log that names the process holding it and its
// computer. A lock left on this computer by a program that crashed or was killed is taken
// over. Whether a program on another computer (a folder on a network share or a USB stick)
// still runs cannot be seen from here: the player is asked, and takeOver() follows a yes.
class FolderLock
{
public:
    enum class Outcome {
        Locked, // this program holds the folder
        Running, // a program that is running holds it
        HeldElsewhere, // another computer's program holds it, or did: holder() says which
        Unavailable, // no lock can be made here (no write access); nothing to protect either
    };

    struct Holder
    {
        QString computer; // its host name
        QDateTime since; // when it took the folder, in local time
    };

    FolderLock();
    Outcome tryLock();
    // Removes the lock of holder(), whose program the player says has ended, and takes the
    // folder.
    Outcome takeOver();
    const Holder &holder() const { return m_holder; }

    static inline const QString kFileName = QStringLiteral(".clairdeck.lock");

private:
    QString m_path;
    QLockFile m_file;
    Holder m_holder;
};
