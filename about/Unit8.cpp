#include "about/Unit8.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8()
    : TForm(QStringLiteral("Order Clairdeck 1.0"), BorderStyle::Sizeable, clientForOuterSize(QSize(469, 452)))
{
}
