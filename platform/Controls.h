// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// A panel: a raised one-pixel outer bevel around a lowered inner bevel, `borderWidth`
// pixels of face colour between them. Children are placed relative to its top-left corner.
class TPanel : public QWidget
{
    Q_OBJECT

public:
    TPanel(QWidget *parent, const QString &name, QRect geometry, int borderWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderWidth;
};

// A label that sizes itself to its caption and paints an opaque background.
//
// Measuring a caption loads its font, which is most of the cost of creating a window that
// stays hidden. A label that is not visible therefore measures its caption when it is next
// shown (before its window paints) or when `fitToCaption` is called; a visible label measures
// at once.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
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

// A picture drawn at its natural size from the top-left corner. Assigning a picture copies
// it; with auto-size the control takes the picture's size. The picture is decoded when it is
// first drawn or asked for.
//
// A screen reader names the control by its own label followed by the picture's short
// description ("Card 1, face down"). The description belongs to the picture: `assign` copies
// both, so whatever is spoken is what is shown and never what is merely known.
class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(QWidget *parent, const QString &name, QRect geometry, bool autoSize = false);

    const QPixmap &picture() const { return m_picture.pixmap(); }
    const QString &description() const { return m_description; }
    // A picture without a description leaves none behind from the previous one.
    void setPicture(const Picture &picture, const QString &description = QString());
    // Takes a copy of another image's picture together with its description.
    void assign(const TImage &source);

    void setAccessibleLabel(const QString &label);
    // The label and the description, separated by a comma where both are present.
    QString spokenName() const;

    // Makes the picture a button for keyboard and screen-reader users: it takes Tab focus,
    // and Space, Enter or a screen reader's press action emit Pressed.
    void actAsButton();
    bool actsAsButton() const { return m_button; }
    void press();

signals:
    void MouseMove();
    void MouseDown();
    // Focus arrived by Tab or Shift+Tab.
    void KeyboardFocus();
    void Pressed();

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

// A button showing a glyph whose white pixels are transparent. Buttons showing one glyph share
// its transparent copy, made when one of them is first drawn.
class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    TBitBtn(QWidget *parent, const QString &name, QRect geometry, const Picture &glyph);

    static QPixmap whiteAsTransparent(const QPixmap &glyph);
};

// A push button at a fixed geometry.
QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption);

// An edit box at a fixed geometry; a `maxLength` of 0 leaves its length unlimited.
QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength = 0);
