// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Every event handler of the program runs through this guard: a platform failure stops the
// handler where it happened and reaches the player in the general error report; nothing
// crosses the event loop.
void runGuarded(const std::function<void()> &handler);

// Wraps a handler method for connecting it to a signal: `connect(b, &QPushButton::clicked,
// guarded(this, &TForm2::Button3Click))`.
template<class Window>
auto guarded(Window *window, void (Window::*handler)())
{
    return [window, handler] { runGuarded([window, handler] { (window->*handler)(); }); };
}
