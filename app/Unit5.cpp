#include "app/Unit5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5()
    : TForm(QStringLiteral("Options"), BorderStyle::Dialog, QSize(161, 158))
{
}
