// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/Controls.h"

// Creates named, placed Qt controls, which their parent widget owns and deletes.
QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Inside a dialog, push buttons are auto-default unless told otherwise and could take the
    // Enter key.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    // Passing 0 on would block all input.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
