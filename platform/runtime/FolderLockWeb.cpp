// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <emscripten.h>

// A browser keeps the folder in its storage for the page's site, where every tab of the page
// sees it and no lock file can tell a running tab from a closed one. The browser's own locks
// (Web Locks) can: a lock is held until the tab that took it goes, closed, reloaded or crashed,
// or until the program ends (EventLoopWeb.cpp). A page served over plain HTTP from another
// computer has no Web Locks; there the folder's storage keeps a lease instead
// (app/StartUpWeb.js), which the running tab renews and every write checks, and which a tab
// that crashed lets lapse in seconds. Only the tab that holds the folder writes to it.
// One lock per folder and site; a second tab is told that the program runs.
// 1: taken; 0: another tab holds it; -1: the storage cannot be written at all, and then there
// is nothing to hold.
// clang-format off
EM_ASYNC_JS(int, clairdeck_lock_folder, (const char *folder), {
    const storage = Module.clairdeckStorage;
    // What the program's end lets go of: this tab's hold on the folder first, then the lock.
    const releases = Module.clairdeckFolderReleases || (Module.clairdeckFolderReleases = []);
    const byLease = async (why) => {
        console.warn("Clairdeck: " + why + "; the folder is kept for one tab by a lease in the browser's storage");
        try {
            if (!(await storage.holdByLease()))
                return 0;
            releases.unshift(storage.release);
            return 1;
        } catch (error) {
            console.error("Clairdeck: the browser's storage cannot be written: " + error);
            storage.unavailable();
            return -1;
        }
    };
    if (!navigator.locks)
        return await byLease("this browser has no Web Locks here");
    const name = "Clairdeck " + UTF8ToString(folder);
    const taken = await new Promise((resolve) => {
        try {
            navigator.locks.request(name, { ifAvailable: true }, (lock) => {
                resolve(lock ? 1 : 0);
                if (!lock)
                    return undefined;
                return new Promise((release) => releases.push(release));
            }).catch((error) => resolve(error));
        } catch (error) {
            resolve(error);
        }
    });
    if (taken === 0) {
        storage.refuse();
        return 0;
    }
    if (taken !== 1)
        return await byLease("the folder's Web Lock could not be taken (" + taken + ")");
    releases.unshift(storage.release);
    try {
        await storage.holdByLock();
    } catch (error) {
        console.error("Clairdeck: the browser's storage could not be read: " + error);
    }
    return 1;
});
// clang-format on

FolderLock::FolderLock(const QString &folder, const Clock &clock)
    : m_path(QDir(folder).filePath(kFileName)), m_clock(clock), m_file(m_path)
{
}

FolderLock::Outcome FolderLock::tryLock()
{
    // Named by the folder's whole path, as every tab names it, whatever name main() hands in.
    switch (clairdeck_lock_folder(
            QDir::cleanPath(QFileInfo(m_path).absolutePath()).toUtf8().constData())) {
    case 1:
        return Outcome::Locked;
    case 0:
        return Outcome::Running;
    default:
        return Outcome::Unavailable;
    }
}

// The browser's folder is named in text; nothing here is shown but by tests.
QString FolderLock::placeShown(const QString &name)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

// A browser's lock is never another computer's: there is nothing to take over.
FolderLock::Outcome FolderLock::takeOver()
{
    return tryLock();
}

void FolderLock::setPause(std::function<void(std::chrono::milliseconds)> pause)
{
    m_pause = std::move(pause);
}

void FolderLock::setBeforeRemoving(std::function<void()> step)
{
    m_beforeRemoving = std::move(step);
}
