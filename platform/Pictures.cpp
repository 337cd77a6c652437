// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmapCache>

namespace {

// Several controls show the same picture (the card back, each glyph five times): it is decoded
// once and the controls share the one copy until one of them changes it.
QPixmap decodedOnce(const QString &path, qreal ratio = 1.0)
{
    const QString key = QStringLiteral("clairdeck:") + path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture.load(path);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

QPixmap loadPicture(const QString &name)
{
    const QString base = QStringLiteral(":/pictures/%1").arg(name);
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QString doubled = base + QStringLiteral("@2x.png");
        if (QFile::exists(doubled)) {
            return decodedOnce(doubled, 2.0);
        }
    }
    return decodedOnce(base + QStringLiteral(".png"));
}
