// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/EventLoop.h"

#include <emscripten.h>

// The program ends as a desktop program does when its loop ends: its windows are gone, it
// lets go of its folder (the lock of FolderLockWeb.cpp), and nothing runs after. Nothing is
// left to write: every write was kept as it was made. The runtime stays, as the page's
// loader keeps it after a clean end, and the page hears "clairdeck-exit".
// clang-format off
EM_JS(void, clairdeck_program_ended, (int status), {
    for (const release of Module.clairdeckFolderReleases || [])
        release();
    Module.clairdeckFolderReleases = [];
    window.dispatchEvent(new CustomEvent("clairdeck-exit", { detail: { status: status } }));
});
// clang-format on

void quitEventLoop()
{
    clairdeck_program_ended(0);
    emscripten_cancel_main_loop();
}

int endBeforeEventLoop(int status)
{
    clairdeck_program_ended(status);
    return status;
}
