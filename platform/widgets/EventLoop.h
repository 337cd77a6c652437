// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the program's event loop: QApplication::exec() returns and main() ends the program.
// Qt for WebAssembly's exec() never returns: its loop is the browser's, and quit() would end
// a loop whose frame is gone (Qt 6.4 then reads freed memory).
void quitEventLoop();
// The program ends before its loop began (a refusal at start) with this status, which main()
// returns. On the web nothing else would tell the page that it ended.
int endBeforeEventLoop(int status);
