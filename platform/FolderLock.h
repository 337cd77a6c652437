// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

// One running program per folder: the program works in its current folder (the session log
// there is emptied at start-up), so a second program started there would wipe the first
// one's session. The lock is a file beside the log that names the process holding it; a lock
// left by a program that crashed or was killed is taken over.
class FolderLock
{
public:
    enum class Outcome {
        Locked, // this program holds the folder
        HeldByAnother, // another running program holds it
        Unavailable, // no lock can be made here (no write access); nothing to protect either
    };

    FolderLock();
    Outcome tryLock();

    static inline const QString kFileName = QStringLiteral(".clairdeck.lock");

private:
    QLockFile m_file;
};
