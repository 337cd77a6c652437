#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <cstdint>

// The session-name window.
class TForm12 : public TForm
{
    Q_OBJECT

public:
    TForm12();
};

extern TForm12 *Form12;

class QString;

// Copies the log to a saved session file through memory (see CopyFileThroughMemory).
void CopyLogFile(const QString &source, const QString &destination);
