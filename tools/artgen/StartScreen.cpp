// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

// Plain word and lit twin, both in the start screen panel's coordinates. The twin lies on top
// of its word, so its lettering is placed relative to where the plain word stands.
struct Word
{
    QString name;
    QString text;
    QRect plain;
    QRect twin;
};

// Built on the first call and kept for the run. Each twin rectangle must have room for the grown
// lettering, or litWord() throws.
const QList<Word> &words()
{
    static const QList<Word> list = {
        { "testtrain", "Test & Train", QRect(192, 121, 116, 30), QRect(174, 117, 146, 41) },
        { "about", "About", QRect(118, 187, 53, 27), QRect(74, 183, 137, 36) },
        { "exit", "Exit", QRect(318, 183, 49, 27), QRect(276, 179, 128, 41) },
    };
    return list;
}

constexpr qreal twinGrowth = 1.1;
constexpr qreal twinDrop = 3;
const QColor plainYellow(250, 214, 32);
const QColor litYellow(255, 246, 150);
const QColor glowGold(214, 158, 30);

QImage canvas(QSize logical, int scale)
{
    QImage img(logical * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Path, pen width and gradient are in logical pixels, since the painter itself is scaled: a pen of
// 1.0 covers two pixels at scale 2.
void fillPath(QImage &img, int scale, const QPainterPath &path, const QBrush &brush,
              const QPen &pen = Qt::NoPen)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
}

// A blurred copy of the lettering in gold, laid over img at the given strength.
void addHalo(QImage &img, int scale, const QPainterPath &path, qreal spread, int radius,
             qreal strength)
{
    QImage layer(img.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    fillPath(layer, scale, path, glowGold,
             QPen(glowGold, spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The layer has the real size of img, so the radius is scaled by hand here and the painter
    // below stays unscaled.
    blurLayer(layer, radius * scale);
    QPainter p(&img);
    p.setOpacity(strength);
    p.drawImage(0, 0, layer);
}

// 3780 dots per metre is about 96 per inch (3780 x 0.0254 = 96.01); it is set alike at both
// scales.
QImage finish(QImage img)
{
    img = img.convertToFormat(QImage::Format_RGB888);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

QImage background(int scale)
{
    const QSize size(530, 340);
    QImage img = canvas(size, scale);
    // Centred on the 500 columns the window shows; the rest of the bitmap is cut off.
    const QPainterPath name =
            fittedPath(scriptPath("Clairdeck"), QSizeF(330, 82), QPointF(250, 60));
    addHalo(img, scale, name, 4, 5, 0.55);
    const QRectF box = name.boundingRect();
    // Runs down the height of the fitted lettering, so the bands of colour follow it if its size
    // or place changes.
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 241, 170));
    gold.setColorAt(0.42, QColor(236, 186, 64));
    gold.setColorAt(0.58, QColor(196, 138, 30));
    gold.setColorAt(1.0, QColor(246, 206, 96));
    fillPath(img, scale, name, gold, QPen(QColor(110, 66, 8), 1.0));
    return finish(img);
}

QImage plainWord(const Word &w, int scale)
{
    QImage img = canvas(w.plain.size(), scale);
    // Leaves 3 pixels at each side and 2.5 above and below: 116x30 gives 110x25. litWord() repeats
    // these numbers and must change with them.
    const QSizeF room(w.plain.width() - 6, w.plain.height() - 5);
    const QPainterPath path =
            fittedPath(scriptPath(w.text), room, QRectF(QPointF(), w.plain.size()).center());
    fillPath(img, scale, path, plainYellow);
    return finish(img);
}

QImage litWord(const Word &w, int scale)
{
    const QPainterPath source = scriptPath(w.text);
    const qreal plainFactor = fitFactor(source, QSizeF(w.plain.width() - 6, w.plain.height() - 5));
    // The middle of the plain word, moved into the twin's own coordinates and then lowered. For
    // "testtrain" the middle is (250, 136); less the twin's corner (174, 117) that is (76, 19),
    // and with the drop (76, 22).
    const QPointF centre =
            QRectF(w.plain).center() - QPointF(w.twin.topLeft()) + QPointF(0, twinDrop);
    const QPainterPath path = scaledPath(source, plainFactor * twinGrowth, centre);
    // Keeps one logical pixel free on each side. The box is that of the bare path, so the thin
    // outline drawn later has to find its place in that margin.
    if (!QRectF(QPointF(), w.twin.size()).adjusted(1, 1, -1, -1).contains(path.boundingRect()))
        throw Error("lit lettering does not fit its picture: " + w.name.toStdString());

    QImage img = canvas(w.twin.size(), scale);
    {
        // The painter must be gone before addHalo() opens its own on the same image, hence the
        // block. In object mode the gradient's coordinates run from 0 to 1 over the area, which
        // makes the circle an ellipse that reaches black at the middle of each edge.
        const QRectF area(QPointF(), w.twin.size());
        QRadialGradient dim(area.center(), 1.0);
        dim.setCoordinateMode(QGradient::ObjectMode);
        dim.setCenter(0.5, 0.5);
        dim.setFocalPoint(0.5, 0.5);
        dim.setRadius(0.5);
        dim.setColorAt(0.0, QColor(92, 66, 12));
        dim.setColorAt(0.6, QColor(46, 32, 5));
        dim.setColorAt(1.0, Qt::black);
        QPainter p(&img);
        p.scale(scale, scale);
        p.fillRect(area, dim);
    }
    addHalo(img, scale, path, 3, 3, 0.85);
    // The twin is laid over a black background: its border must be black too.
    fadeEdges(img, 5.0 * scale);
    // Drawn after the fade, so that only the glow is darkened towards the border and the lettering
    // keeps its full colour.
    fillPath(img, scale, path, litYellow, QPen(QColor(255, 252, 220), 0.4));
    return finish(img);
}

} // namespace

// loadScriptFont() must have run before, because scriptPath() takes the family name that it
// stores.
QList<Picture> startScreenPictures(int scale)
{
    QList<Picture> out;
    out.append({ "start_background", background(scale), true, true });
    for (const Word &w : words()) {
        out.append({ "start_" + w.name, plainWord(w, scale), true });
        out.append({ "start_" + w.name + "_lit", litWord(w, scale), true });
    }
    return out;
}

} // namespace art
