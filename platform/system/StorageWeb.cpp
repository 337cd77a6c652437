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

// The program's start-up (app/StartUpWeb.js) mounted the folder, loaded it from IndexedDB and
// keeps it there: the one file written (or taken out) is stored in one transaction, and
// nothing else, so that no other tab's sessions are touched. A tab that does not hold the
// folder stores nothing. After a refusal the file in memory is put back as stored.
// clang-format off
EM_ASYNC_JS(int, clairdeck_keep_writes, (const char *file), {
    const storage = Module.clairdeckStorage;
    const path = storage.pathOf(UTF8ToString(file));
    try {
        await storage.keep([path]);
        return 0;
    } catch (error) {
        console.error("Clairdeck: the browser did not keep " + path + ": " + error);
    }
    try {
        await storage.restore([path]);
    } catch (error) {
        console.error("Clairdeck: " + path + " could not be read back either: " + error);
    }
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
