#include "session/Unit11.h"

TForm11 *Form11 = nullptr;

TForm11::TForm11()
    : TForm(QStringLiteral("Save session?"), BorderStyle::None, QSize(306, 158))
{
}
