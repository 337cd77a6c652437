#pragma once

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
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
           const QFont &font = QFont());

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
};

// A picture drawn at its natural size from the top-left corner. Assigning a picture copies
// it; with auto-size the control takes the picture's size.
class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(QWidget *parent, const QString &name, QRect geometry, bool autoSize = false);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

signals:
    void MouseMove();
    void MouseDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_autoSize;
    QPixmap m_picture;
};

// A button showing a glyph whose white pixels are transparent.
class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    TBitBtn(QWidget *parent, const QString &name, QRect geometry, const QPixmap &glyph);

    static QPixmap whiteAsTransparent(const QPixmap &glyph);
};

// A push button at a fixed geometry.
QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption);

// An edit box at a fixed geometry; a `maxLength` of 0 leaves its length unlimited.
QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength = 0);
