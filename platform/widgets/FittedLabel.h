// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

// QLabel::adjustSize measures at once, loading the font of a window that may stay hidden.
// A label that sizes itself to its caption and paints an opaque background.
//
// Measuring a caption loads its font, which is most of the cost of creating a window that
// stays hidden. A label that is not visible therefore measures its caption when it is next
// shown (before its window paints) or when `fitToCaption` is called; a visible label measures
// at once.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    FittedLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
                const QFont &font = QFont());

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    // Takes the caption's size now, if it is not already measured.
    void fitToCaption();

protected:
    bool event(QEvent *event) override;

private:
    bool m_sizePending = false;
};
