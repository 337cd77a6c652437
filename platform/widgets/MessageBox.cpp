// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/MessageBox.h"

#include "platform/runtime/ProgramTitle.h"
#include "platform/widgets/WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Finds the text label by the object name Qt gives it; where no such label exists, the box keeps
// Qt's own width and wrapping.
void setUpBox(QMessageBox &box)
{
    box.setObjectName(QStringLiteral("MessageBox"));
    // Left on automatic, Qt would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    // Long texts wrap within half the screen's width.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // A 1920-pixel-wide area gives 960; 640 stands in when there is no screen.
        const int halfWidth = screen ? screen->availableGeometry().width() / 2 : 640;
        label->setWordWrap(true);
        label->setMaximumWidth(halfWidth);
    }
}

void showModalBox(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, programTitle(), text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    setUpBox(box);
    execAtPlace(box);
}

} // namespace

QString withClosingFullStop(const QString &message)
{
    // The empty check must come first, as back() needs a character. Codes are compared: "Disk
    // full" ends in 'l' (108), above '.' (46), and gains a stop; "Stop!" ends in '!' (33) and
    // stays.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showMessage(const QString &text)
{
    showModalBox(text, QMessageBox::NoIcon);
}

void showErrorReport(const QString &message)
{
    showModalBox(withClosingFullStop(message), QMessageBox::Critical);
}

bool askQuestion(const QString &text, const QString &yesButton, const QString &noButton)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text);
    QPushButton *yes = box.addButton(yesButton, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(noButton, QMessageBox::RejectRole);
    box.setEscapeButton(no);
    box.setDefaultButton(no);
    setUpBox(box);
    execAtPlace(box);
    // Escape counts as a click on the escape button, so it gives false. The box owns both buttons,
    // so the pointers are compared while it lives.
    return box.clickedButton() == yes;
}
