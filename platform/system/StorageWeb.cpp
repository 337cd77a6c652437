// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Storage.h"

#include <emscripten.h>

namespace {

// The number Linux reports a full disk with (ENOSPC), so that the player reads what the
// desktop program says on a full disk: "I/O error 28".
constexpr int kFullDiskNumber = 28;

} // namespace

// The program's start-up (app/StartUpWeb.js) mounted the folder and loaded it from
// IndexedDB. FS.syncfs(false) writes what changed in one IndexedDB transaction, which either
// takes all or nothing; after a refusal FS.syncfs(true) reloads the folder as stored.
// clang-format off
EM_ASYNC_JS(int, clairdeck_keep_writes, (), {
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

FileResult keepWrites(const std::string &)
{
    if (clairdeck_keep_writes() != 0)
        return { FileFault::Other, kFullDiskNumber };
    return {};
}

} // namespace sys
