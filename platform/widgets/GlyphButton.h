// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/Pictures.h"

#include <QPixmap>
#include <QPushButton>

// QIcon takes finished pixmaps, which a hidden window would make at start-up.
// A button showing a glyph whose white pixels are transparent. Buttons showing one glyph share
// its transparent copy, made when one of them is first drawn.
class GlyphButton : public QPushButton
{
    Q_OBJECT

public:
    GlyphButton(QWidget *parent, const QString &name, QRect geometry, const Picture &glyph);

    static QPixmap whiteAsTransparent(const QPixmap &glyph);
};
