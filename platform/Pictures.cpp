// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pictures.h"

#include <QFile>
#include <QGuiApplication>

QPixmap loadPicture(const QString &name)
{
    const QString base = QStringLiteral(":/pictures/%1").arg(name);
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QString doubled = base + QStringLiteral("@2x.png");
        if (QFile::exists(doubled)) {
            QPixmap picture(doubled);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(base + QStringLiteral(".png"));
}
