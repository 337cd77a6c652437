// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>

// Draws and drives the window controls: bevelled panels, self-sizing labels, pictures and glyph
// buttons. Two costs are put off until needed: a hidden label is measured at its show event, and a
// glyph's transparent copy is made when its icon is first drawn or measured. Changes to a picture
// or its label compare the spoken name before and after and announce a difference to assistive
// technology, whose accessible object reads name and role from the control at each query.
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
    // One pixel for the outer line plus the face-coloured gap: a border width of 2 starts the
    // inner bevel 3 pixels in. Its colours are swapped, which makes it look lowered.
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
    // A default-constructed font means none was asked for, so the label keeps the font it
    // inherits.
    if (font != QFont())
        setFont(font);
    move(topLeft);
    setCaption(caption);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    // Several captions set while the label is hidden cost one measurement, of the last caption,
    // when it is shown.
    m_sizePending = true;
    if (isVisible())
        fitToCaption();
}

void TLabel::fitToCaption()
{
    if (!m_sizePending)
        return;
    m_sizePending = false;
    adjustSize();
}

bool TLabel::event(QEvent *event)
{
    // The show event reaches every control of a window before the window appears.
    if (event->type() == QEvent::Show)
        fitToCaption();
    // The base class gets every event, a show event only after the label has taken its new size.
    return QLabel::event(event);
}

namespace {

// Speaks a picture by its image's spoken name: as a button when the picture acts as one,
// otherwise as a graphic.
class TImageAccessible : public QAccessibleWidget
{
public:
    explicit TImageAccessible(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) { }

    // Asked afresh at each query, so a picture turned into a button after this object was made is
    // still reported as one; the Graphic passed to the constructor does not settle it.
    QAccessible::Role role() const override
    {
        return image()->actsAsButton() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return image()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (image()->actsAsButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        // The press action counts only while the picture acts as a button, the same condition
        // under which actionNames offers it; other actions go to the base class.
        if (action == pressAction() && image()->actsAsButton())
            image()->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

// Qt offers a factory the object's class name and then those of its base classes, so classes
// derived from TImage are served too. Null leaves the object to other factories.
QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage"))
        return new TImageAccessible(static_cast<TImage *>(object));
    return nullptr;
}

// A glyph icon that makes its transparent copy only when it is first drawn or measured, then
// behaves exactly as an icon made from that copy.
class GlyphIconEngine : public QIconEngine
{
public:
    explicit GlyphIconEngine(const Picture &glyph) : m_glyph(glyph) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The explicit ratio of 1.0 makes the size count as real pixels; without it QIcon would
        // apply the application's own device ratio.
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The size arrives in device pixels while QIcon expects logical ones: 48 x 48 at scale 2
        // is requested as 24 x 24 with ratio 2.
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Answered from the glyph, so that asking does not build the transparent copy.
    bool isNull() override { return m_glyph.isNull(); }
    QString key() const override { return QStringLiteral("GlyphIconEngine"); }
    QIconEngine *clone() const override { return new GlyphIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull())
            m_icon = QIcon(transparentCopy(m_glyph.pixmap()));
        return m_icon;
    }

    // Shared by every button showing the same glyph.
    static QPixmap transparentCopy(const QPixmap &glyph)
    {
        // The cache key identifies the pixmap's contents, so buttons agree on it only when their
        // glyphs share the same pixmap data. QPixmapCache may drop an entry at any time; the copy
        // is then made again, while icons already built keep theirs.
        const QString key = QStringLiteral("clairdeck:glyph:%1").arg(glyph.cacheKey());
        QPixmap copy;
        if (!QPixmapCache::find(key, &copy)) {
            copy = TBitBtn::whiteAsTransparent(glyph);
            QPixmapCache::insert(key, copy);
        }
        return copy;
    }

    Picture m_glyph;
    QIcon m_icon;
};

} // namespace

TImage::TImage(QWidget *parent, const QString &name, QRect geometry, bool autoSize)
    : QWidget(parent), m_autoSize(autoSize)
{
    // The static initialiser runs once, with the first image constructed, so the factory is not
    // installed again for later ones; the comma expression merely gives it a value to store.
    static const bool factoryInstalled = (QAccessible::installFactory(&imageAccessible), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
}

void TImage::setPicture(const Picture &picture, const QString &description)
{
    // Must be read before the members change, or announceName would have nothing to compare with.
    const QString before = spokenName();
    m_picture = picture;
    m_description = description;
    // An empty picture has no size to take, so the control keeps the one it had.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
    announceName(before);
}

void TImage::assign(const TImage &source)
{
    setPicture(source.m_picture, source.description());
}

void TImage::setAccessibleLabel(const QString &label)
{
    const QString before = spokenName();
    m_label = label;
    announceName(before);
}

QString TImage::spokenName() const
{
    if (m_label.isEmpty())
        return m_description;
    if (m_description.isEmpty())
        return m_label;
    return m_label + QStringLiteral(", ") + m_description;
}

void TImage::announceName(const QString &before)
{
    // No event is built when the name reads the same or no assistive technology is listening.
    if (spokenName() == before || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TImage::actAsButton()
{
    m_button = true;
    // Tab focus only: a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
}

void TImage::press()
{
    emit Pressed();
}

void TImage::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = m_picture.pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove();
    QWidget::mouseMoveEvent(event);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown();
    // QWidget's handler leaves the press unaccepted, so after MouseDown has been emitted it also
    // travels on to the parent widget.
    QWidget::mousePressEvent(event);
}

void TImage::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus gained in other ways, such as by setFocus or by the window being activated, emits
    // nothing.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit KeyboardFocus();
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Auto-repeat is excluded, so holding the key down emits Pressed once. Returning without the
    // base class leaves the event accepted, which keeps that Enter from reaching the window's
    // default button.
    if (m_button && !event->isAutoRepeat()
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

TBitBtn::TBitBtn(QWidget *parent, const QString &name, QRect geometry, const Picture &glyph)
    : QPushButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    if (glyph.isNull())
        return;
    // QIcon takes ownership of the engine.
    setIcon(QIcon(new GlyphIconEngine(glyph)));
    // Set to the glyph's own size, since a larger glyph would otherwise be shrunk to the style's
    // default icon size.
    setIconSize(glyph.size());
}

QPixmap TBitBtn::whiteAsTransparent(const QPixmap &glyph)
{
    if (glyph.isNull())
        return glyph;
    // The cast below relies on this format: one 32-bit QRgb for each pixel.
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
    // With auto-default off, QPushButton does not act on Enter itself but passes it up to the
    // window, where TForm chooses the button to press.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *makeEditBox(QWidget *parent, const QString &name, QRect geometry, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    // Zero or less leaves QLineEdit's built-in limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
