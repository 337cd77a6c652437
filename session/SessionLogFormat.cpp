// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SessionLogFormat.h"

QString SessionLogFormat::spreadLine(std::int32_t spreadNumber, std::int32_t spreadPercent)
{
    return QString::number(spreadNumber) + QStringLiteral(" Score: ")
            + QString::number(spreadPercent) + QStringLiteral(" %");
}

QString SessionLogFormat::summaryLine(const QString &player, std::int32_t overallPercent,
                                      const QString &time, const QString &date)
{
    return player + QStringLiteral(" has scored ") + QString::number(overallPercent)
            + QStringLiteral(" % overall. Time: ") + time + QStringLiteral(". Date ") + date
            + QStringLiteral(".");
}

QString SessionLogFormat::closingLine()
{
    return QStringLiteral("Printet by Clairdeck 1.0.");
}
