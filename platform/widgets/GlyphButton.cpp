// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/GlyphButton.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace {

// A glyph icon that makes its transparent copy only when it is first drawn or measured, then
// behaves exactly as an icon made from that copy.
class GlyphIconEngine : public QIconEngine
{
public:
    // Shows a glyph on a push button with its white pixels transparent, putting off the pixel work
    // until the icon is needed. The button installs an icon whose engine at first holds only the
    // Picture. Painting, pixmap and size requests go through icon(), which builds a real QIcon on
    // first use and then serves every later request.
    explicit GlyphIconEngine(const Picture &glyph) : m_glyph(glyph) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // QIcon::pixmap takes a logical size plus a pixel ratio, so 32 by 32 at scale 2 is
        // requested as 16 by 16 at ratio 2.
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

    // Answered from the glyph itself, so asking does not trigger the transparent copy.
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
        // The pixmap's cache key identifies its contents, so copies of one pixmap lead to the same
        // entry.
        const QString key = QStringLiteral("clairdeck:glyph:%1").arg(glyph.cacheKey());
        QPixmap copy;
        // The cache may drop entries at any time; a miss only means making the copy again, and
        // icons already built keep theirs.
        if (!QPixmapCache::find(key, &copy)) {
            copy = GlyphButton::whiteAsTransparent(glyph);
            QPixmapCache::insert(key, copy);
        }
        return copy;
    }

    Picture m_glyph;
    QIcon m_icon;
};

} // namespace

GlyphButton::GlyphButton(QWidget *parent, const QString &name, QRect geometry, const Picture &glyph)
    : QPushButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    if (glyph.isNull())
        return;
    // QIcon takes ownership of the engine.
    setIcon(QIcon(new GlyphIconEngine(glyph)));
    setIconSize(glyph.size());
}

QPixmap GlyphButton::whiteAsTransparent(const QPixmap &glyph)
{
    if (glyph.isNull())
        return glyph;
    // This format has an alpha channel and stores each pixel as one QRgb, which the cast below
    // relies on.
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The mask ignores alpha, so only exact white matches: 0xFFFFFFFF is cleared, while
        // 0xFFFEFEFE stays opaque.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return QPixmap::fromImage(image);
}
