// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/Pictures.h"

#include <QPixmap>
#include <QWidget>

// A QLabel takes a decoded pixmap and tells neither mouse moves nor a press.
// A picture drawn at its natural size from the top-left corner. Assigning a picture copies
// it; with auto-size the control takes the picture's size. The picture is decoded when it is
// first drawn or asked for.
//
// A screen reader names the control by its own label followed by the picture's short
// description ("Card 1, face down"). The description belongs to the picture: `assign` copies
// both, so whatever is spoken is what is shown and never what is merely known.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    PictureView(QWidget *parent, const QString &name, QRect geometry, bool autoSize = false);

    const QPixmap &picture() const { return m_picture.pixmap(); }
    const QString &description() const { return m_description; }
    // A picture without a description leaves none behind from the previous one.
    void setPicture(const Picture &picture, const QString &description = QString());
    // Takes a copy of another image's picture together with its description.
    void assign(const PictureView &source);

    void setAccessibleLabel(const QString &label);
    // The label and the description, separated by a comma where both are present.
    QString spokenName() const;

    // Makes the picture a button for keyboard and screen-reader users: it takes Tab focus,
    // and Space, Enter or a screen reader's press action emit pressed.
    void actAsButton();
    bool actsAsButton() const { return m_button; }
    void press();

signals:
    void mouseMoved();
    void mousePressed();
    // Focus arrived by Tab or Shift+Tab.
    void focusedByKeyboard();
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void announceName(const QString &before);

    bool m_autoSize;
    bool m_button = false;
    Picture m_picture;
    QString m_description;
    QString m_label;
};
