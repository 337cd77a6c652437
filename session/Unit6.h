#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The name window: names the player and starts a clean session.
class TForm6 : public TForm
{
    Q_OBJECT

public:
    TForm6();
};

extern TForm6 *Form6;
