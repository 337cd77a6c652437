// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowList.h"

#include <QCoreApplication>

namespace {

// Keeps two shared lists: all registered windows in the order of their add calls, and the group
// last minimised together. minimizeAll fills the group and restoreTogether uses it up. The entries
// are QPointers, so a window deleted elsewhere reads as null and is skipped, and the main window
// is the first entry still alive.
QList<QPointer<QWidget>> &allWindows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

QList<QPointer<QWidget>> &minimisedTogether()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

} // namespace

void WindowList::add(QWidget *window)
{
    allWindows().append(window);
}

void WindowList::clear()
{
    allWindows().clear();
    minimisedTogether().clear();
}

QWidget *WindowList::mainWindow()
{
    for (const auto &window : allWindows())
        if (window)
            return window;
    return nullptr;
}

void WindowList::endProgram()
{
    for (const auto &window : allWindows())
        if (window)
            window->hide();
    QCoreApplication::quit();
}

void WindowList::minimizeAll()
{
    auto &group = minimisedTogether();
    // A group left from an earlier round is dropped, so only windows visible now will come back;
    // hidden ones stay hidden.
    group.clear();
    for (QWidget *window : allWindows())
        if (window && window->isVisible())
            group.append(window);
    for (const auto &window : group)
        window->showMinimized();
}

void WindowList::restoreTogether(QWidget *restored)
{
    auto &group = minimisedTogether();
    if (!group.contains(restored))
        return;
    const auto others = group;
    // Emptied before any window is shown: restoring the others can lead back into this function,
    // which then finds no group and returns.
    group.clear();
    for (const auto &window : others)
        if (window && window != restored && window->isMinimized())
            window->showNormal();
}
