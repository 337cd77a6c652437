// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A summary line's date and time read back with any regional formats: on Windows the user's
// own picture strings become the report's strftime formats. The input is the date format, the
// time format, the morning and afternoon markers, the written date and the written time, each
// ended by a zero byte (the last by the end).
#include "FuzzCheck.h"
#include "SessionTimeCheck.h"
#include "report/reading/SessionTime.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArrayList parts =
            QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
                    .split('\0');
    while (parts.size() < 6)
        parts.append(QByteArray());
    const auto part = [&parts](int i) { return QString::fromUtf8(parts.at(i)); };
    const report::StrftimeFormats formats{ part(0), part(1), part(2), part(3) };

    const QDateTime fileTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    requireSoundSessionTime(report::readSessionTime(part(4), part(5), formats, fileTime), fileTime);
    return 0;
}
