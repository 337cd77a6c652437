#include "about/Unit7.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7()
    : TForm(QStringLiteral("About..."), BorderStyle::Sizeable, clientForOuterSize(QSize(378, 313)))
{
}
