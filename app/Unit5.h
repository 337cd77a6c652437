#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The options window: new session, minimise, quick help.
class TForm5 : public TForm
{
    Q_OBJECT

public:
    TForm5();

    // 1 from a new-session request until the next Exit from the game window.
    std::int32_t NewSessionPending = 0;
};

extern TForm5 *Form5;
