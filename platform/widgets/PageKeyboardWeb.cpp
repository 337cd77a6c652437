// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/PageKeyboard.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <string>

namespace {

// The page moves the browser's focus out of the canvas, to its own controls.
// clang-format off
EM_JS(void, clairdeck_keyboard_leaves, (int backwards), {
    window.dispatchEvent(new CustomEvent("clairdeck-keyboard-leaves", { detail: { backwards: backwards !== 0 } }));
});
// The page keeps a text field of its own focused while the focused control takes text, so that
// the browser has somewhere to put what an input method or a phone keyboard gives.
EM_JS(void, clairdeck_text_wanted, (int wanted), {
    window.dispatchEvent(new CustomEvent("clairdeck-text-field", { detail: { wanted: wanted !== 0 } }));
});
// clang-format on

// The controls of a window that Tab reaches, in the order it reaches them.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *widget = window;
    for (;;) {
        widget = widget->nextInFocusChain();
        if (!widget || widget == window)
            break;
        if (widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus))
            chain.append(widget);
    }
    return chain;
}

// The window the keyboard goes to: the active one, else the modal one, else the one in front.
QWidget *keyboardWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

bool takesComposedText(QObject *target)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// What an input method is composing, shown in the focused edit box until it is committed.
void composeText(const std::string &utf8)
{
    QObject *target = QGuiApplication::focusObject();
    if (!target || !takesComposedText(target))
        return;
    const QString text = QString::fromStdString(utf8);
    QInputMethodEvent event(text, { { QInputMethodEvent::Cursor, int(text.size()), 1, {} } });
    QCoreApplication::sendEvent(target, &event);
}

// Text the player typed, given whole: it replaces what was being composed.
void commitText(const std::string &utf8)
{
    QObject *target = QGuiApplication::focusObject();
    if (!target)
        return;
    const QString text = QString::fromStdString(utf8);
    if (takesComposedText(target)) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(target, &event);
        return;
    }
    // A control that takes no composed text (a button) gets the characters as typed keys.
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        const auto key = Qt::Key(QChar::toUpper(character));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &release);
    }
}

// A key that a phone keyboard gives as an edit of the text field rather than as a key.
void pressKey(const std::string &name)
{
    QObject *target = QGuiApplication::focusObject();
    const Qt::Key key = name == "Backspace" ? Qt::Key_Backspace
            : name == "Delete"              ? Qt::Key_Delete
            : name == "Enter"               ? Qt::Key_Return
                                            : Qt::Key_unknown;
    if (!target || key == Qt::Key_unknown)
        return;
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// The browser's focus comes back to the canvas by Tab (Shift+Tab): the first (last) control of
// the window in front takes it, as the keyboard gives it.
void keyboardEnters(bool backwards)
{
    QWidget *window = keyboardWindow();
    if (!window)
        return;
    const QList<QWidget *> chain = tabChain(window);
    if (chain.isEmpty())
        return;
    if (!window->isActiveWindow())
        window->activateWindow();
    (backwards ? chain.last() : chain.first())
            ->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

} // namespace

EMSCRIPTEN_BINDINGS(clairdeck_page_keyboard)
{
    emscripten::function("clairdeckComposeText", &composeText);
    emscripten::function("clairdeckCommitText", &commitText);
    emscripten::function("clairdeckPressKey", &pressKey);
    emscripten::function("clairdeckKeyboardEnters", &keyboardEnters);
}

void PageKeyboard::install()
{
    static PageKeyboard *const keyboard = [] {
        auto *filter = new PageKeyboard;
        QApplication::instance()->installEventFilter(filter);
        QObject::connect(qApp, &QGuiApplication::focusObjectChanged, filter, [](QObject *focus) {
            clairdeck_text_wanted(focus && takesComposedText(focus) ? 1 : 0);
        });
        // On a phone Qt hears every key of the page at the window and types it into the
        // focused control once more, modifiers lost (Ctrl+V as "v"); all keys of the program
        // reach it at the canvas, where the page's text field lies.
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        return filter;
    }();
    Q_UNUSED(keyboard);
}

// Tab on the last control (Shift+Tab on the first) leaves the program for the page, as it
// passes from one control of a page to the next.
bool PageKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    // The page is used from the keyboard as much as with the pointer (Tab leads into it and
    // out): a window shows its focused control from the start, as after a Tab.
    if (event->type() == QEvent::Show) {
        if (auto *window = qobject_cast<QWidget *>(watched); window && window->isWindow())
            window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool forwards = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    const bool backwards = key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if (!forwards && !backwards)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || watched != focus)
        return false;
    const QList<QWidget *> chain = tabChain(focus->window());
    if (chain.isEmpty() || focus != (forwards ? chain.last() : chain.first()))
        return false;
    focus->clearFocus();
    clairdeck_keyboard_leaves(backwards ? 1 : 0);
    return true;
}
