// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/CanvasFont.h"

#include <QStringList>

// Windows' own "MS Sans Serif" is a bitmap font, which a printer does not draw: the printer
// takes its outline twin, as Windows does for its own printouts.
QFont canvasTypeface()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif") });
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}
