// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QJsonArray>
#include <QString>

// The program's accessible objects as the page mirrors them for a screen reader: the shown
// windows with everything the widgets tell assistive tools, and the actions a reader performs
// on them. Nodes are named by QAccessible's unique ids, which stay while the object lives.
namespace AccessibleTree {

// The ARIA role that stands for a Qt role in the page ("generic" for a mere container).
QString ariaRole(QAccessible::Role role);

// The shown top-level windows, the active one first, each a tree of nodes: id, role, Qt's
// role, name, description, value, states, place in the screen's pixels, the ids of its
// labels, actions, children; a window is a dialog, and says when a modal one blocks it.
// Hidden controls are left out.
QJsonArray shownWindows();

// Performs a control's action (its first of press, toggle, show menu when none is named)
// from the event loop, as a click would come; an item of a list without a press of its own
// (a combo box's choice) is clicked at its middle. False when the control or its action is
// gone, or a modal window keeps the control from the player.
bool act(QAccessible::Id id, const QString &action = QString());

// Enters a text into an editable control as the control takes it (its validator, its
// length); false when the control is gone or takes no text.
bool setValue(QAccessible::Id id, const QString &text);

} // namespace AccessibleTree
