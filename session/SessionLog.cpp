#include "session/SessionLog.h"

#include "game/Unit2.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

void SessionLog::Start()
{
    TextFile log(kFileName);
    log.Rewrite();
    log.Close();
}

void SessionLog::AppendSpreadLine()
{
    throw PlatformError(QStringLiteral("Session log: spread lines are not written yet"));
}

void SessionLog::AppendClosingBlock()
{
    throw PlatformError(QStringLiteral("Session log: closing block is not written yet"));
}
