#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The about window.
class TForm7 : public TForm
{
    Q_OBJECT

public:
    TForm7();
};

extern TForm7 *Form7;
