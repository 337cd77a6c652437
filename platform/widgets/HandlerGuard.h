// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <utility>

// Qt carries no exception through its event loop: one that leaves a handler ends the program.
// Every event handler of the program runs through this guard: a failure stops the handler
// where it happened and reaches the player in the general error report, with its message (a
// platform failure), its text (any other exception) or "Unknown error"; nothing crosses the
// event loop.
void runGuarded(const std::function<void()> &handler);

// Connects a control's signal to a handler of its window, run through the guard:
// `connectGuarded(revealButton, &QPushButton::clicked, this, &GameWindow::onRevealClicked)`.
template<class Sender, class Signal, class Window>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Window *window,
                                       void (Window::*handler)())
{
    return QObject::connect(sender, signal, window,
                            [window, handler] { runGuarded([=] { (window->*handler)(); }); });
}

// The same for a handler that is a function object, for controls that share one handler:
// `connectGuarded(button, &QPushButton::clicked, this, [this, card] { onClicked(card); })`.
template<class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, QObject *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { runGuarded(handler); });
}
