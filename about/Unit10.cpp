#include "about/Unit10.h"

TForm10 *Form10 = nullptr;

TForm10::TForm10()
    : TForm(QStringLiteral("Form10"), BorderStyle::None, QSize(163, 94))
{
}
