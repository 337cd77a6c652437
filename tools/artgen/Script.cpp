// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/artgen/Art.h"

#include <QFontDatabase>
#include <QTransform>

namespace art {

namespace {

QString &scriptFamily()
{
    static QString family;
    return family;
}

} // namespace

void loadScriptFont(const QString &fontFile)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw Error("cannot load script font " + fontFile.toStdString());
    scriptFamily() = families.first();
}

// Outlines at a fixed large size, unhinted: every picture scales them, so the lettering
// is the same shape at 1x and 2x and does not depend on the rasteriser's glyph cache.
QPainterPath scriptPath(const QString &text)
{
    QFont font(scriptFamily());
    font.setPixelSize(200);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

qreal fitFactor(const QPainterPath &path, QSizeF maxSize)
{
    const QRectF box = path.boundingRect();
    return qMin(maxSize.width() / box.width(), maxSize.height() / box.height());
}

QPainterPath scaledPath(const QPainterPath &path, qreal factor, QPointF centre)
{
    const QRectF box = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(factor, factor);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QPainterPath fittedPath(const QPainterPath &path, QSizeF maxSize, QPointF centre)
{
    return scaledPath(path, fitFactor(path, maxSize), centre);
}

} // namespace art
