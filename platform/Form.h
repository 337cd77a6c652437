// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QPushButton;

enum class BorderStyle { None, Dialog, Sizeable };
enum class Placement { Centred, AsDesigned };

// A top-level window of the program. It lives from start-up to the end of the program:
// Close hides it (or, for the main window, ends the program), and a hidden window keeps its
// contents for the next Show.
class TForm : public QWidget
{
    Q_OBJECT

public:
    TForm(const QString &caption, BorderStyle border, QSize clientSize,
          Placement placement = Placement::Centred);

    // A window's creation handler; runs once while the window set is created.
    virtual void FormCreate() { }

    void Show();
    // Shows the window and returns once it stands painted on the screen: for a notice that
    // must be seen while its own handler keeps the program busy.
    void ShowPainted();
    void Hide();
    void Close();

    bool isMainForm() const;

    // The client area a sizeable window of the given outer size has on the desktop the
    // program was designed for (4-pixel frame, 19-pixel title bar).
    static QSize clientForOuterSize(QSize outer);

protected:
    // Enter presses the focused button, otherwise this window's default button.
    void setDefaultButton(QPushButton *button);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeForFirstShow();

    Placement m_placement;
    bool m_shownBefore = false;
    QPointer<QPushButton> m_defaultButton;
};
