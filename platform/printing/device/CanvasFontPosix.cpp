// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/CanvasFont.h"

QFont canvasTypeface()
{
    return QFont(QStringLiteral("MS Sans Serif"));
}
