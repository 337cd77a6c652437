// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/PictureView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Speaks a picture by its image's spoken name: as a button when the picture acts as one,
// otherwise as a graphic.
class PictureViewAccessible : public QAccessibleWidget
{
public:
    explicit PictureViewAccessible(PictureView *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        // Asked afresh on each query, so a picture made a button after this interface was created
        // is still announced as one.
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
        // Takes the same path as the keyboard, so listeners to pressed need not tell the two
        // apart.
        if (action == pressAction() && image()->actsAsButton())
            image()->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because imageAccessible creates this interface for a PictureView alone.
    PictureView *image() const { return static_cast<PictureView *>(widget()); }
};

// Qt asks with the object's class name and then those of its base classes; null leaves the object
// to other factories.
QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureView"))
        return new PictureViewAccessible(static_cast<PictureView *>(object));
    return nullptr;
}

} // namespace

PictureView::PictureView(QWidget *parent, const QString &name, QRect geometry, bool autoSize)
    : QWidget(parent), m_autoSize(autoSize)
{
    // A static initialiser runs once, so the factory is installed with the first view and not
    // again for later ones.
    static const bool factoryInstalled = (QAccessible::installFactory(&imageAccessible), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setGeometry(geometry);
    // Without tracking, Qt reports moves only while a mouse button is held, and mouseMoved would
    // miss plain hovering.
    setMouseTracking(true);
}

void PictureView::setPicture(const Picture &picture, const QString &description)
{
    // Taken before the members change, since announceName compares it with the name they give
    // afterwards.
    const QString before = spokenName();
    m_picture = picture;
    m_description = description;
    // A null picture has no size to take, so the control keeps its last one.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
    announceName(before);
}

void PictureView::assign(const PictureView &source)
{
    // The label stays this control's own; only picture and description are taken over.
    setPicture(source.m_picture, source.description());
}

void PictureView::setAccessibleLabel(const QString &label)
{
    const QString before = spokenName();
    m_label = label;
    announceName(before);
}

QString PictureView::spokenName() const
{
    if (m_label.isEmpty())
        return m_description;
    if (m_description.isEmpty())
        return m_label;
    return m_label + QStringLiteral(", ") + m_description;
}

void PictureView::announceName(const QString &before)
{
    // An unchanged name is not announced again, so redrawing the same card stays silent.
    if (spokenName() == before || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PictureView::actAsButton()
{
    m_button = true;
    // Tab focus only: a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
}

void PictureView::press()
{
    emit pressed();
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    m_picture.draw(painter);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    // Separate from pressed: a click emits only mousePressed, even on a picture that acts as a
    // button.
    emit mousePressed();
    QWidget::mousePressEvent(event);
}

void PictureView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus given by code or by the window's activation carries another reason and is not
    // reported.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit focusedByKeyboard();
}

void PictureView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Auto-repeat is left out so that a held key presses once. Key_Return is the main key,
    // Key_Enter the keypad's.
    if (m_button && !event->isAutoRepeat()
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        press();
        // Returning without the base call leaves the event accepted, so the key does not travel on
        // to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}
