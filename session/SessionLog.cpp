// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SessionLog.h"

#include "game/Unit2.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "platform/TextFile.h"

#include <QStringList>

namespace {

// Append never creates the file: a log that has vanished is reported, not silently restarted.
void appendLines(const QStringList &lines)
{
    TextFile log(SessionLog::kFileName);
    log.Append();
    for (const QString &line : lines)
        log.WriteLn(line);
    log.Close();
}

} // namespace

void SessionLog::Start()
{
    TextFile log(kFileName);
    log.Rewrite();
    log.Close();
}

void SessionLog::AppendSpreadLine()
{
    appendLines(
            { Form2->Label7->caption() + QStringLiteral(" Score: ") + Form2->Label16->caption() });
}

void SessionLog::AppendClosingBlock()
{
    // One reading of the clock, so that time and date cannot straddle midnight.
    const QDateTime now = Clock::now();
    const QString summary = Form2->Label23->caption() + QStringLiteral(" has scored ")
            + Form2->Label17->caption() + QStringLiteral(" overall. Time: ")
            + Regional::longTime(now) + QStringLiteral(". Date ") + Regional::shortDate(now)
            + QStringLiteral(".");
    appendLines({ QString(), summary, QString(), QStringLiteral("Printet by Clairdeck 1.0.") });
}
