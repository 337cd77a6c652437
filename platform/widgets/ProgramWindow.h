// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QWidget>

enum class BorderStyle { None, Dialog, Sizeable };

// A top-level window of the program. Closing it hides it, and a hidden window keeps its
// contents for the next showing. It is centred on the screen the first time it is shown and
// stays where it was put afterwards.
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    ProgramWindow(const QString &caption, BorderStyle border, QSize clientSize);

    // Shows the window and brings it to the front.
    void showInFront();
    // Shows the window and returns once it stands painted on the screen: for a notice that
    // must be seen while its own handler keeps the program busy.
    void showPainted();

    // The client area a sizeable window of the given outer size has on the desktop the
    // program was designed for (4-pixel frame, 19-pixel title bar).
    static QSize clientForOuterSize(QSize outer);

signals:
    // Closed, by the player or the program; the program ends when its main window closes.
    void closed();
    // Back from the minimised state, which brings the windows minimised with it back too.
    void restored();

protected:
    // A push button at a fixed geometry.
    static QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                                   const QString &caption);
    // An edit box at a fixed geometry; a `maxLength` of 0 leaves its length unlimited.
    static QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry,
                                  int maxLength = 0);

    // Enter presses the focused button, otherwise this window's default button.
    void setDefaultButton(QPushButton *button);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void centreForFirstShow();

    bool m_shownBefore = false;
    QPointer<QPushButton> m_defaultButton;
};
