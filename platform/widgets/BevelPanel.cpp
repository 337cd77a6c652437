// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/BevelPanel.h"

#include <QPainter>

// Draws a panel frame from two nested rectangles in the palette's light and dark colours, swapped
// between them. Qt fills the background before paintEvent, which supplies the face colour between
// the lines.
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
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    auto bevel = [&painter](QRect r, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so this colour wins the shared top-right and bottom-left corners.
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect outer = rect();
    bevel(outer, light, shadow);
    // The 1 skips the outer line: a border width of 2 insets the inner bevel by 3.
    const int inset = 1 + m_borderWidth;
    bevel(outer.adjusted(inset, inset, -inset, -inset), shadow, light);
}
