// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Storage.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace {

// Emscripten starts with a file-creation mask of 0777, under which every file the program
// makes (its saved sessions, made with the mask's permissions) would be unreadable by the
// page, the report and a download. The usual mask of a desktop session: 022.
[[maybe_unused]] const mode_t desktopMask = ::umask(022);

// The number Linux reports a full disk with (ENOSPC), so that the player reads what the
// desktop program says on a full disk: "I/O error 28".
constexpr int kFullDiskNumber = 28;

} // namespace

// The program's start-up (app/StartUpWeb.js) mounted the folder and loaded it from
// IndexedDB. FS.syncfs(false) writes what changed in one IndexedDB transaction, which either
// takes all or nothing; after a refusal FS.syncfs(true) reloads the folder as stored.
// IndexedDB's copy is told apart from the folder's by each file's time, in milliseconds: two
// writes in one millisecond (or under a clock that stands still) would look the same, so the
// file written gets a time later than any the folder has kept.
// clang-format off
EM_ASYNC_JS(int, clairdeck_keep_writes, (const char *file), {
    const path = UTF8ToString(file);
    try {
        if (FS.analyzePath(path).exists) {
            const stamp = Math.max(Date.now(), (Module.clairdeckLastStamp || 0) + 1);
            Module.clairdeckLastStamp = stamp;
            FS.utime(path, stamp, stamp);
        }
    } catch (error) {
        console.error("Clairdeck: the time of " + path + " could not be set: " + error);
    }
    const sync = (populate) => new Promise((resolve) => {
        try {
            FS.syncfs(populate, (error) => resolve(error || null));
        } catch (error) {
            resolve(error);
        }
    });
    const refused = await sync(false);
    if (!refused)
        return 0;
    console.error("Clairdeck: the browser did not keep the folder: " + refused);
    const reloaded = await sync(true);
    if (reloaded)
        console.error("Clairdeck: the folder could not be read back either: " + reloaded);
    return 1;
});
// clang-format on

namespace sys {

FileResult keepWrites(const std::string &fileName)
{
    if (clairdeck_keep_writes(fileName.c_str()) != 0)
        return { FileFault::Other, kFullDiskNumber };
    return {};
}

} // namespace sys
