#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The borderless notice shown while the order page prints.
class TForm10 : public TForm
{
    Q_OBJECT

public:
    TForm10();
};

extern TForm10 *Form10;
