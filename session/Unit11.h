#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The save question.
class TForm11 : public TForm
{
    Q_OBJECT

public:
    TForm11();
};

extern TForm11 *Form11;
