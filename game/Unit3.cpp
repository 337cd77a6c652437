// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Unit3.h"

#include "game/Symbols.h"
#include "platform/Pictures.h"

#include <QPixmap>

TForm3 *Form3 = nullptr;

namespace {

struct StoreImage
{
    TImage *TForm3::*member;
    const char *name;
    const char *picture;
};

// The faces in code order, then the back; side by side from the left.
const StoreImage kImages[6] = {
    { &TForm3::Image1, "Image1", "card_square" }, { &TForm3::Image2, "Image2", "card_circle" },
    { &TForm3::Image3, "Image3", "card_cross" },  { &TForm3::Image4, "Image4", "card_waves" },
    { &TForm3::Image5, "Image5", "card_star" },   { &TForm3::Image6, "Image6", "card_back" },
};

} // namespace

TForm3::TForm3()
    : TForm(QStringLiteral("Form3"), BorderStyle::Sizeable, QSize(6 * 112, 157),
            Placement::AsDesigned)
{
    for (int n = 0; n < 6; ++n) {
        const StoreImage &row = kImages[n];
        TImage *image = this->*row.member =
                new TImage(this, QString::fromLatin1(row.name), QRect(n * 112, 0, 112, 157), true);
        // Each picture carries what a screen reader says of a card showing it.
        const QString description = n < Symbols::kCount ? Symbols::kNames[static_cast<size_t>(n)]
                                                        : QStringLiteral("face down");
        image->setPicture(loadPicture(QString::fromLatin1(row.picture)), description);
    }
}

std::array<TImage *, 5> TForm3::faceImages() const
{
    std::array<TImage *, 5> faces;
    for (size_t code = 0; code < faces.size(); ++code)
        faces[code] = this->*kImages[code].member;
    return faces;
}
