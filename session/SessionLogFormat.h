// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace SessionLogFormat {

QString spreadLine(std::int32_t spreadNumber, std::int32_t spreadPercent);
QString summaryLine(const QString &player, std::int32_t overallPercent, const QString &time,
                    const QString &date);
QString closingLine();

} // namespace SessionLogFormat
