// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/Launcher.h"

#include "platform/runtime/EditorCommand.h"

#include <emscripten.h>

// The tab opens from the handler of the player's click, which lets the page open one. Without
// "noopener", which would hide whether the tab opened; the new tab is cut off from the page
// instead. A tab the browser blocks is not the program's failure, as an editor that did not
// start is not on the desktop: the program goes on, and the page's console says so.
// clang-format off
EM_JS(int, clairdeck_open_tab, (const char *address), {
    const url = new URL(UTF8ToString(address), document.baseURI).href;
    const tab = window.open(url, "_blank");
    if (!tab) {
        console.warn("Clairdeck: the browser did not open a tab for " + url);
        return 0;
    }
    tab.opener = null;
    return 1;
});
// clang-format on

void Launcher::openInTextEditor(const QString &fileName)
{
    start({ editorProgram(), editorArguments(fileName) });
}

void SystemLauncher::start(const Launch &launch)
{
    for (const QString &address : launch.arguments)
        clairdeck_open_tab(address.toUtf8().constData());
}
