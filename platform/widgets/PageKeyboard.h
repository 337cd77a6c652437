// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The keyboard between the program and the page it runs in (the web build). Text that the
// browser gives whole (a phone keyboard's words, an input method's compositions, a paste)
// reaches the focused control as the player typed it; Tab passes from the program's last
// control to the page, and from the page back to the program's first (Shift+Tab: last).
class PageKeyboard final : public QObject
{
public:
    // Once, before the first window is shown.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;
};
