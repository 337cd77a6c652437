// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// No QFrame shape draws this panel: a box fills between its bevels in the mid colour.
// A raised one-pixel outer bevel around a lowered inner bevel, `borderWidth` pixels of face
// colour between them, each drawn by Qt's qDrawShadePanel. Children are placed relative to
// its top-left corner.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    BevelPanel(QWidget *parent, const QString &name, QRect geometry, int borderWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderWidth;
};
