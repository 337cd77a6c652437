// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page can know of the program's windows: Qt draws them all into one canvas, so the
// page sees neither their captions nor where they stand. The page's tests click at the
// windows' places as the desktop tests do at those the window system gives.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <emscripten.h>

namespace {

// What the window's named labels and edit boxes show, by name: what the program took of the
// player's typing (an edit box's text, the name the game window shows).
QJsonObject shownTexts(const QWidget &window)
{
    QJsonObject texts;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            texts.insert(control->objectName(), label->text());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            texts.insert(control->objectName(), edit->text());
    }
    return texts;
}

} // namespace

// The shown top-level windows, first the one in front: caption, class, object name, modality,
// the place of the client area and of the frame in the canvas's pixels, a message box's text,
// the texts of the named labels and edit boxes and the name of the control with the keyboard
// focus, as JSON. The text lives until the next
// call.
extern "C" EMSCRIPTEN_KEEPALIVE const char *clairdeckWindows()
{
    static QByteArray text;
    QJsonArray windows;
    QWidget *active = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QRect client = window->geometry();
        const QRect frame = window->frameGeometry();
        QJsonObject entry{
            { "title", window->windowTitle() },
            { "className", QString::fromLatin1(window->metaObject()->className()) },
            { "objectName", window->objectName() },
            { "modal", window->isModal() },
            { "active", window == active },
            { "x", client.x() },
            { "y", client.y() },
            { "width", client.width() },
            { "height", client.height() },
            { "frame", QJsonArray{ frame.x(), frame.y(), frame.width(), frame.height() } },
            { "texts", shownTexts(*window) },
        };
        if (const QWidget *focus = QApplication::focusWidget(); focus && focus->window() == window)
            entry.insert("focus", focus->objectName());
        if (const auto *box = qobject_cast<QMessageBox *>(window))
            entry.insert("text", box->text());
        if (window == active)
            windows.prepend(entry);
        else
            windows.append(entry);
    }
    text = QJsonDocument(windows).toJson(QJsonDocument::Compact);
    return text.constData();
}
