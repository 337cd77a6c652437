// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Unit3.h"

#include "game/Symbols.h"
#include "platform/Pictures.h"

#include <QPixmap>

TForm3 *Form3 = nullptr;

namespace {

// Each picture carries what a screen reader says of a card showing it.
TImage *storeImage(QWidget *parent, const QString &name, int left, const QString &picture,
                   const QString &description)
{
    auto *image = new TImage(parent, name, QRect(left, 0, 112, 157), true);
    image->setPicture(loadPicture(picture), description);
    return image;
}

} // namespace

TForm3::TForm3()
    : TForm(QStringLiteral("Form3"), BorderStyle::Sizeable, QSize(6 * 112, 157),
            Placement::AsDesigned)
{
    const auto &names = Symbols::kNames;
    Image1 = storeImage(this, QStringLiteral("Image1"), 0 * 112, QStringLiteral("card_square"),
                        names[0]);
    Image2 = storeImage(this, QStringLiteral("Image2"), 1 * 112, QStringLiteral("card_circle"),
                        names[1]);
    Image3 = storeImage(this, QStringLiteral("Image3"), 2 * 112, QStringLiteral("card_cross"),
                        names[2]);
    Image4 = storeImage(this, QStringLiteral("Image4"), 3 * 112, QStringLiteral("card_waves"),
                        names[3]);
    Image5 = storeImage(this, QStringLiteral("Image5"), 4 * 112, QStringLiteral("card_star"),
                        names[4]);
    Image6 = storeImage(this, QStringLiteral("Image6"), 5 * 112, QStringLiteral("card_back"),
                        QStringLiteral("face down"));
}
