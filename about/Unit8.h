#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The order form and its printout.
class TForm8 : public TForm
{
    Q_OBJECT

public:
    TForm8();
};

extern TForm8 *Form8;
