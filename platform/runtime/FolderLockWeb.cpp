// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <emscripten.h>

// A browser keeps the folder in its storage for the page's site, where every tab of the page
// sees it and no lock file can tell a running tab from a closed one. The browser's own locks
// (Web Locks) can: a lock is held until the tab that took it goes, closed, reloaded or crashed,
// or until the program ends (EventLoopWeb.cpp).
// One lock per folder and site; a second tab is told that the program runs.
// 1: taken; 0: another tab holds it; -1: the browser has no locks (a page not served from a
// secure origin), and then there is nothing to hold.
// clang-format off
EM_ASYNC_JS(int, clairdeck_lock_folder, (const char *folder), {
    const name = "Clairdeck " + UTF8ToString(folder);
    if (!navigator.locks) {
        console.warn("Clairdeck: this browser has no Web Locks here; a second tab is not kept out");
        return -1;
    }
    return await new Promise((resolve) => {
        const failed = (error) => {
            console.warn("Clairdeck: the folder's lock could not be taken: " + error);
            resolve(-1);
        };
        try {
            navigator.locks.request(name, { ifAvailable: true }, (lock) => {
                resolve(lock ? 1 : 0);
                if (!lock)
                    return undefined;
                return new Promise((release) => {
                    const releases = Module.clairdeckFolderReleases || (Module.clairdeckFolderReleases = []);
                    releases.push(release);
                });
            }).catch(failed);
        } catch (error) {
            failed(error);
        }
    });
});
// clang-format on

FolderLock::FolderLock(const QString &folder, const Clock &clock)
    : m_path(QDir(folder).filePath(kFileName)), m_clock(clock), m_file(m_path)
{
}

FolderLock::Outcome FolderLock::tryLock()
{
    switch (clairdeck_lock_folder(QDir::cleanPath(QFileInfo(m_path).path()).toUtf8().constData())) {
    case 1:
        return Outcome::Locked;
    case 0:
        return Outcome::Running;
    default:
        return Outcome::Unavailable;
    }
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
