#include "session/Unit6.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6()
    : TForm(QStringLiteral("Name"), BorderStyle::Dialog, QSize(275, 132))
{
}
