// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/FittedLabel.h"

#include <QEvent>

FittedLabel::FittedLabel(QWidget *parent, const QString &name, QPoint topLeft,
                         const QString &caption, const QFont &font)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    if (font != QFont())
        setFont(font);
    move(topLeft);
    setCaption(caption);
}

void FittedLabel::setCaption(const QString &caption)
{
    setText(caption);
    m_sizePending = true;
    if (isVisible())
        fitToCaption();
}

void FittedLabel::fitToCaption()
{
    if (!m_sizePending)
        return;
    m_sizePending = false;
    adjustSize();
}

bool FittedLabel::event(QEvent *event)
{
    // The show event reaches every control of a window before the window appears.
    if (event->type() == QEvent::Show)
        fitToCaption();
    return QLabel::event(event);
}
