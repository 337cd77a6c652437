// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowPlacement.h"

#include "platform/widgets/PageKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <emscripten.h>

namespace {

// A desktop's window manager gives the focus to the window on top when the active window goes
// (the name window, a message box); Qt for WebAssembly's compositor leaves no window active,
// and a window that is not active shows no hints. The window on top is the one shown or
// activated last.
class FocusReturn final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Hide)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        m_activated.removeAll(window);
        m_activated.removeAll(nullptr);
        if (type == QEvent::Show || type == QEvent::WindowActivate) {
            m_activated.prepend(window);
        } else if (!QApplication::activeWindow() || QApplication::activeWindow() == window) {
            for (const QPointer<QWidget> &before : std::as_const(m_activated)) {
                if (before->isVisible()) {
                    before->activateWindow();
                    break;
                }
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_activated; // the one on top first
};

// The page's screen changes size with the page (a phone turned, a window made smaller): a
// window that no longer fits where it stands is moved back onto it, as a desktop does with
// its windows when its screen becomes smaller.
void keepWindowsOnScreen()
{
    static const bool connected = [] {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        QObject::connect(screen, &QScreen::geometryChanged, screen, [](const QRect &area) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!window->isVisible())
                    continue;
                const QRect frame = window->frameGeometry();
                const int left =
                        qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width()));
                const int top =
                        qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height()));
                if (left != frame.left() || top != frame.top())
                    window->move(left, top);
            }
        });
        return true;
    }();
    Q_UNUSED(connected);
}

void returnFocusLikeDesktops()
{
    static FocusReturn *const focusReturn = [] {
        auto *filter = new FocusReturn;
        QApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(focusReturn);
    PageKeyboard::install();
    keepWindowsOnScreen();
}

} // namespace

// In the browser show() would fill the page: the normal state keeps the window's place.
void showAtPlace(QWidget &window)
{
    returnFocusLikeDesktops();
    window.showNormal();
}

// QDialog::exec() shows the dialog through show(); this is exec() with the dialog shown in its
// normal state. With asyncify the loop waits in the browser's event loop, and the handler
// that opened the dialog goes on after it closes, as on the desktop.
int execAtPlace(QDialog &dialog)
{
    returnFocusLikeDesktops();
    dialog.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.showNormal();
    if (dialog.isVisible())
        loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

// Qt draws its windows onto the page's canvas on the browser's next animation frame, which
// comes only while the handler waits (asyncify): two frames at 60 per second.
void letPaintReachScreen(QWidget &)
{
    emscripten_sleep(34);
}
