#include "platform/Controls.h"

#include <QImage>
#include <QPainter>

TPanel::TPanel(QWidget *parent, const QString &name, QRect geometry, int borderWidth)
    : QWidget(parent), m_borderWidth(borderWidth)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    auto bevel = [&painter](QRect r, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect outer = rect();
    bevel(outer, light, shadow);
    const int inset = 1 + m_borderWidth;
    bevel(outer.adjusted(inset, inset, -inset, -inset), shadow, light);
}

TLabel::TLabel(QWidget *parent, const QString &name, QPoint topLeft, const QString &caption,
               const QFont &font)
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

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

TImage::TImage(QWidget *parent, const QString &name, QRect geometry, bool autoSize)
    : QWidget(parent), m_autoSize(autoSize)
{
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
}

void TImage::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove();
    QWidget::mouseMoveEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown();
    QWidget::mousePressEvent(event);
}

TBitBtn::TBitBtn(QWidget *parent, const QString &name, QRect geometry, const QPixmap &glyph)
    : QPushButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    const QPixmap shown = whiteAsTransparent(glyph);
    setIcon(shown);
    setIconSize(shown.deviceIndependentSize().toSize());
}

QPixmap TBitBtn::whiteAsTransparent(const QPixmap &glyph)
{
    if (glyph.isNull())
        return glyph;
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return QPixmap::fromImage(image);
}

QPushButton *makeButton(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
