// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/BevelPanel.h"

#include <QPainter>
#include <qdrawutil.h>

// Paints two nested bevels over the background that Qt fills before paintEvent() runs, as
// autoFillBackground asks.
BevelPanel::BevelPanel(QWidget *parent, const QString &name, QRect geometry, int borderWidth)
    : QWidget(parent), m_borderWidth(borderWidth)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    // Skips the outer bevel's pixel and the border: with m_borderWidth 2, the inner bevel starts
    // at pixel 3.
    const int inset = 1 + m_borderWidth;
    qDrawShadePanel(&painter, rect().adjusted(inset, inset, -inset, -inset), palette(), true, 1);
}
