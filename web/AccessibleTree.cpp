// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleTree.h"

#include <QApplication>
#include <QJsonObject>
#include <QMouseEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace AccessibleTree {

// Several Qt roles share one ARIA role, for instance Button and ButtonMenu; nodeOf() sends the Qt
// role's number as well, so they can still be told apart. shownWindows() compares its result with
// "generic", so the default's text must not change alone.
QString ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return QStringLiteral("img");
    case QAccessible::Window:
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::ToolBar:
        return QStringLiteral("toolbar");
    case QAccessible::StatusBar:
        return QStringLiteral("status");
    case QAccessible::ProgressBar:
        return QStringLiteral("progressbar");
    case QAccessible::Slider:
    case QAccessible::Dial:
        return QStringLiteral("slider");
    case QAccessible::SpinBox:
        return QStringLiteral("spinbutton");
    case QAccessible::ScrollBar:
        return QStringLiteral("scrollbar");
    case QAccessible::Separator:
    case QAccessible::Splitter:
        return QStringLiteral("separator");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Row:
        return QStringLiteral("row");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::ColumnHeader:
        return QStringLiteral("columnheader");
    case QAccessible::RowHeader:
        return QStringLiteral("rowheader");
    case QAccessible::Tree:
        return QStringLiteral("tree");
    case QAccessible::TreeItem:
        return QStringLiteral("treeitem");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::Heading:
        return QStringLiteral("heading");
    case QAccessible::Paragraph:
        return QStringLiteral("paragraph");
    case QAccessible::Document:
    case QAccessible::WebDocument:
        return QStringLiteral("document");
    case QAccessible::ToolTip:
        return QStringLiteral("tooltip");
    case QAccessible::Note:
        return QStringLiteral("note");
    default:
        return QStringLiteral("generic");
    }
}

namespace {

// Names only the states that are set, in the table's order; with none set the array is empty and
// nodeOf() leaves the key out. Invisibility is not in the table because nodeOf() skips invisible
// children altogether.
QJsonArray statesOf(const QAccessible::State &state)
{
    QJsonArray states;
    const std::pair<bool, const char *> told[] = {
        { bool(state.focused), "focused" },       { bool(state.disabled), "disabled" },
        { bool(state.checkable), "checkable" },   { bool(state.checked), "checked" },
        { bool(state.checkStateMixed), "mixed" }, { bool(state.pressed), "pressed" },
        { bool(state.readOnly), "readOnly" },     { bool(state.multiLine), "multiLine" },
        { bool(state.passwordEdit), "password" }, { bool(state.selected), "selected" },
        { bool(state.expandable), "expandable" }, { bool(state.expanded), "expanded" },
        { bool(state.modal), "modal" },           { bool(state.active), "active" },
        { bool(state.defaultButton), "default" },
    };
    for (const auto &[on, name] : told)
        if (on)
            states.append(QLatin1String(name));
    return states;
}

// Describes a node and, by calling itself, everything visible below it. The caller must have
// checked that the node is there and valid. The keys id, role, qtRole, name and rect are always
// written; the others are left out when they would be empty, so a missing key means "none".
QJsonObject nodeOf(QAccessibleInterface *node)
{
    const QRect place = node->rect();
    // The id is what the page hands back to act() and setValue(). It is unsigned with 32 bits, so
    // it goes through qint64: as an int, values above 2147483647 would turn negative. The
    // rectangle is in screen coordinates.
    QJsonObject entry{
        { "id", qint64(QAccessible::uniqueId(node)) },
        { "role", ariaRole(node->role()) },
        { "qtRole", int(node->role()) },
        { "name", node->text(QAccessible::Name) },
        { "rect", QJsonArray{ place.x(), place.y(), place.width(), place.height() } },
    };
    for (const auto &[text, key] : { std::pair{ QAccessible::Description, "description" },
                                     std::pair{ QAccessible::Value, "value" } }) {
        const QString told = node->text(text);
        if (!told.isEmpty())
            entry.insert(QLatin1String(key), told);
    }
    if (const QJsonArray states = statesOf(node->state()); !states.isEmpty())
        entry.insert("states", states);
    QJsonArray labels;
    // Labels are given as ids, not as nested nodes, since a label has its own place in the tree.
    // One that is gone or no longer valid is skipped.
    for (const auto &[label, relation] : node->relations(QAccessible::Label))
        if (label && label->isValid())
            labels.append(qint64(QAccessible::uniqueId(label)));
    if (!labels.isEmpty())
        entry.insert("labelledBy", labels);
    if (QAccessibleActionInterface *actions = node->actionInterface()) {
        const QStringList names = actions->actionNames();
        if (!names.isEmpty())
            entry.insert("actions", QJsonArray::fromStringList(names));
    }
    QJsonArray children;
    // child() may return null. An invisible child is dropped with its whole subtree, even if
    // something below it does not call itself invisible.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child && child->isValid() && !child->state().invisible)
            children.append(nodeOf(child));
    }
    if (!children.isEmpty())
        entry.insert("children", children);
    return entry;
}

// A window that the modal window in front keeps from the player, as it keeps the mouse and
// the keys from it: every other window but those opened from the modal one.
bool isBlocked(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // Climbs through the parents, across window borders. The modal window matches at the first
    // step, and a popup whose parent is a button in the modal box matches further up; a window
    // that reaches the top without meeting the modal one is blocked.
    for (const QWidget *opener = window; opener; opener = opener->parentWidget())
        if (opener == modal)
            return false;
    return true;
}

// The page may hold an id from a tree it read earlier, whose object has since been destroyed. Both
// an unknown id and an invalid interface give null, so callers need a single test.
QAccessibleInterface *liveNode(QAccessible::Id id)
{
    QAccessibleInterface *node = QAccessible::accessibleInterface(id);
    return node && node->isValid() ? node : nullptr;
}

// An empty result means that there is nothing to do. An action asked for by name is taken only if
// the node offers it, and is never replaced by another.
QString chosenAction(QAccessibleActionInterface *actions, const QString &asked)
{
    const QStringList names = actions->actionNames();
    if (!asked.isEmpty())
        return names.contains(asked) ? asked : QString();
    // With no name given, the first of these that the node offers wins: a node with both toggle
    // and press is pressed, one with only a toggle is toggled.
    for (const QString &action :
         { QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
           QAccessibleActionInterface::showMenuAction() })
        if (names.contains(action))
            return action;
    return {};
}

// A press on an item of a list, which has no press of its own (a combo box's choices): a click
// at its middle, delivered to the widget there as the mouse's would be.
bool clickItem(QAccessibleInterface *item)
{
    const QPoint middle = item->rect().center();
    // Finds whatever widget is at that point of the screen, so it is this widget's window, not the
    // item's, that is tested for being blocked.
    QWidget *target = QApplication::widgetAt(middle);
    if (!target || isBlocked(target->window()))
        return false;
    // Queued for the same reason as in act(), so true means that the click is on its way, not that
    // it has happened.
    QMetaObject::invokeMethod(
            qApp,
            [widget = QPointer<QWidget>(target), middle] {
                for (const QEvent::Type type :
                     { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
                    // Handling the press may destroy the widget, for example by closing a popup;
                    // the QPointer is then null and the release is not sent.
                    if (!widget)
                        return;
                    // Worked out anew for each event, as the press may have moved the widget.
                    const QPointF local = widget->mapFromGlobal(QPointF(middle));
                    // The fifth argument is the state of the buttons after the event: the left one
                    // is held during the press and none is held at the release.
                    QMouseEvent click(type, local, QPointF(middle), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                       : Qt::NoButton,
                                      Qt::NoModifier);
                    QCoreApplication::sendEvent(widget, &click);
                }
            },
            Qt::QueuedConnection);
    return true;
}

// The roles for which act() falls back on clickItem() when they offer no press.
bool isItem(QAccessible::Role role)
{
    return role == QAccessible::ListItem || role == QAccessible::TreeItem
            || role == QAccessible::Cell;
}

} // namespace

// Takes a fresh snapshot at each call. The active window comes first and the others keep Qt's
// order: with A, B and C shown and B active, the result is B, A, C. With no window shown the array
// is empty.
QJsonArray shownWindows()
{
    QJsonArray windows;
    QWidget *active = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Qt also lists top-level widgets that are hidden, such as closed dialogs that have not
        // been deleted.
        if (!window->isVisible())
            continue;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(window);
        if (!node || !node->isValid())
            continue;
        QJsonObject entry = nodeOf(node);
        // A plain widget shown as a window is only a "client" to Qt.
        if (entry.value("role").toString() == u"generic")
            entry.insert("role", QStringLiteral("dialog"));
        // A blocked window stays in the list and is only marked, so the page can still tell that
        // it is there. The key is missing on all others.
        if (isBlocked(window))
            entry.insert("blocked", true);
        if (window == active)
            windows.prepend(entry);
        else
            windows.append(entry);
    }
    return windows;
}

// Returns false when the request is refused at once: unknown node, disabled, blocked or no fitting
// action. True means only that the action or click has been queued, so its effect is not there yet
// when the call returns.
bool act(QAccessible::Id id, const QString &action)
{
    QAccessibleInterface *node = liveNode(id);
    if (!node || node->state().disabled)
        return false;
    QAccessibleActionInterface *actions = node->actionInterface();
    const QString chosen = actions ? chosenAction(actions, action) : QString();
    // Only a plain request, without a name, can turn into a click. An item that offers just a
    // toggle is clicked too, since what was chosen is not a press. This has to come before the
    // test for an empty choice, which would turn away items without any action.
    if (action.isEmpty() && isItem(node->role())
        && chosen != QAccessibleActionInterface::pressAction())
        return clickItem(node);
    // object() may be null or something other than a widget; the cast then gives null, and there
    // is no window to test.
    const auto *control = qobject_cast<const QWidget *>(node->object());
    if (control && isBlocked(control->window()))
        return false;
    if (chosen.isEmpty())
        return false;
    // A press may open a modal box, which waits in an event loop of its own: it must start
    // from the program's loop, not from inside the page's call.
    QMetaObject::invokeMethod(
            qApp,
            [id, chosen] {
                // The id is captured rather than the interface, because the control may be
                // destroyed before the queued call runs. It is looked up again here, and if it has
                // gone nothing happens.
                if (QAccessibleInterface *target = liveNode(id))
                    if (QAccessibleActionInterface *targetActions = target->actionInterface())
                        targetActions->doAction(chosen);
            },
            Qt::QueuedConnection);
    return true;
}

// Unlike act(), this works at once, inside the call. Only an editable text that is neither
// disabled nor read-only is accepted; true means that the text was handed to the node, as
// setText() itself reports nothing back.
bool setValue(QAccessible::Id id, const QString &text)
{
    QAccessibleInterface *node = liveNode(id);
    if (!node || node->role() != QAccessible::EditableText || node->state().disabled
        || node->state().readOnly)
        return false;
    node->setText(QAccessible::Value, text);
    return true;
}

} // namespace AccessibleTree
