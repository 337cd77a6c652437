// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/ProgramWindow.h"

#include "platform/widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

// How long a notice waits for the window system to put it on the screen.
constexpr qint64 kMappingTimeoutMs = 2000;

// Each style maps to one set of hints. CustomizeWindowHint turns off the default title bar hints,
// so a dialog gets just its title and close button. Sizeable leaves the switch and takes the
// common return.
Qt::WindowFlags flagsFor(BorderStyle border)
{
    switch (border) {
    case BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::Dialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                | Qt::WindowCloseButtonHint;
    case BorderStyle::Sizeable:
        break;
    }
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint;
}

} // namespace

ProgramWindow::ProgramWindow(const QString &caption, BorderStyle border, QSize clientSize)
    : QWidget(nullptr, flagsFor(border))
{
    setWindowTitle(caption);
    // Qt then leaves this window out when it decides whether the last window has closed, so ending
    // the program is up to whoever handles closed().
    setAttribute(Qt::WA_QuitOnClose, false);
    // The size given is just a starting size for a sizeable window; the other two styles are
    // locked to it.
    if (border == BorderStyle::Sizeable)
        resize(clientSize);
    else
        setFixedSize(clientSize);
}

// An outer size of 408 x 327 gives a client area of 400 x 300.
QSize ProgramWindow::clientForOuterSize(QSize outer)
{
    return outer - QSize(2 * 4, 2 * 4 + 19);
}

void ProgramWindow::centreForFirstShow()
{
    if (m_shownBefore)
        return;
    // Set before the screen is looked up, so a first showing without a screen counts too.
    m_shownBefore = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    // On a screen 1920 wide, an 800-wide window starts 560 from the left. A window larger than the
    // screen starts at the screen's corner, which keeps its title bar reachable.
    move(area.left() + qMax(0, (area.width() - outer.width()) / 2),
         area.top() + qMax(0, (area.height() - outer.height()) / 2));
}

void ProgramWindow::showInFront()
{
    centreForFirstShow();
    showAtPlace(*this);
    raise();
    activateWindow();
}

void ProgramWindow::showPainted()
{
    showInFront();
    // A window shown inside a handler reaches the screen only when the event loop runs
    // again: until the window system has mapped it, pass on what it sends (no input), then
    // paint the window at once.
    QElapsedTimer waited;
    waited.start();
    const QWindow *window = windowHandle();
    // The wait ends at the timeout too, so a window that is never exposed cannot hang the caller.
    while (window && !window->isExposed() && waited.elapsed() < kMappingTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        // processEvents() returns at once when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    repaint();
    letPaintReachScreen(*this);
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    // Directly connected slots run here, while the window is not yet hidden.
    emit closed();
    event->accept();
}

QPushButton *ProgramWindow::makeButton(QWidget *parent, const QString &name, QRect geometry,
                                       const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // No button becomes the default just by taking the focus; setDefaultButton() names it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *ProgramWindow::makeEditBox(QWidget *parent, const QString &name, QRect geometry,
                                      int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void ProgramWindow::setDefaultButton(QPushButton *button)
{
    // The button must not be null here. If it is deleted later, the QPointer turns null and
    // keyPressEvent() finds no default.
    m_defaultButton = button;
    button->setDefault(true);
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *target = focused ? focused : m_defaultButton.data();
        // The target is chosen before it is tested: a focused button that is disabled does not
        // hand Enter on to the default button.
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ProgramWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        // Only leaving the minimised state counts; going from normal to maximised emits nothing.
        if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
            emit restored();
    }
    QWidget::changeEvent(event);
}
