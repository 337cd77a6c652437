// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <stdexcept>

class QPainter;

namespace art {

// One output file: its base name (no ".png", no "@2x") and the image drawn at one scale.
// The start screen's pictures are needed for the program's first paint; at 1x they are
// written as uncompressed binary PPM, whose pixels the program uses without decoding. A
// large one that is mostly black keeps only the box around what is not, so that the program
// maps fewer pages of its file at start.
struct Picture
{
    QString name;
    QImage image;
    bool shownAtStart = false;
    bool blackBeyondBox = false;
};

using Error = std::runtime_error;

// Card pictures and guess-button glyphs share this 256-colour palette.
const QList<QRgb> &sharedPalette();
QImage toSharedPalette(const QImage &rgb);

// Black shapes on white, drawn in logical units at the given scale, in the shared palette.
QImage blackOnWhite(QSize logical, int scale, const std::function<void(QPainter &)> &draw);
// A hollow rectangle or ring whose outer edge is outer.
QPainterPath frame(const QRectF &outer, qreal stroke, bool round);
QPen blackPen(qreal width, qreal miterLimit = 4);
// Vertical zig-zag centred on x, running a step beyond top and bottom (clip it to level the ends).
QPolygonF zigzag(qreal x, qreal top, qreal bottom, qreal amplitude, qreal step);
// The five tips of a point-up star in drawing order, each joined to the second next.
QPolygonF pentagram(QPointF centre, qreal radius);

// Lettering: the script font is registered from its file, so the shapes do not depend on
// which fonts the system happens to offer.
void loadScriptFont(const QString &fontFile);
QPainterPath scriptPath(const QString &text);
// The path scaled to fit maxSize (ink box) and centred on centre.
QPainterPath fittedPath(const QPainterPath &path, QSizeF maxSize, QPointF centre);
QPainterPath scaledPath(const QPainterPath &path, qreal factor, QPointF centre);
qreal fitFactor(const QPainterPath &path, QSizeF maxSize);

// Soft halo for lettering: blurs a premultiplied layer in place (radius in pixels).
void blurLayer(QImage &layer, int radius);
// Multiplies every pixel towards black within margin pixels of the border.
void fadeEdges(QImage &image, qreal margin);

// Smooth seeded noise in [0, 1) over logical coordinates.
qreal fractalNoise(qreal x, qreal y, quint32 seed, int octaves);

QList<Picture> startScreenPictures(int scale);
QList<Picture> cardPictures(int scale);
QList<Picture> glyphPictures(int scale);
Picture logoPicture(int scale);
Picture iconPicture(int scale);
// The icon for the desktop's icon theme: "hicolor/<n>x<n>/apps/clairdeck" at every size the
// theme looks for, and as SVG for hicolor/scalable.
QList<Picture> themeIconPictures();
QByteArray themeIconSvg();

// Windows icon container holding 32-bit DIB entries of the given ARGB images.
QByteArray icoFile(const QList<QImage> &images);

} // namespace art
