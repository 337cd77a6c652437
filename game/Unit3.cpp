#include "game/Unit3.h"

#include "platform/Pictures.h"
#include <QPixmap>

TForm3 *Form3 = nullptr;

namespace {

TImage *storeImage(QWidget *parent, const QString &name, int left, const QString &picture)
{
    auto *image = new TImage(parent, name, QRect(left, 0, 112, 157), true);
    image->setPicture(loadPicture(picture));
    return image;
}

} // namespace

TForm3::TForm3()
    : TForm(QStringLiteral("Form3"), BorderStyle::Sizeable, QSize(6 * 112, 157),
            Placement::AsDesigned)
{
    Image1 = storeImage(this, QStringLiteral("Image1"), 0 * 112, QStringLiteral("card_square"));
    Image2 = storeImage(this, QStringLiteral("Image2"), 1 * 112, QStringLiteral("card_circle"));
    Image3 = storeImage(this, QStringLiteral("Image3"), 2 * 112, QStringLiteral("card_cross"));
    Image4 = storeImage(this, QStringLiteral("Image4"), 3 * 112, QStringLiteral("card_waves"));
    Image5 = storeImage(this, QStringLiteral("Image5"), 4 * 112, QStringLiteral("card_star"));
    Image6 = storeImage(this, QStringLiteral("Image6"), 5 * 112, QStringLiteral("card_back"));
}
