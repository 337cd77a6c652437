// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a saved session, read as the report reads a file; the time and date of each
// session it finds are then read back with the regional formats the game writes them in.
#include "FuzzCheck.h"
#include "SessionTimeCheck.h"
#include "report/reading/SessionParser.h"
#include "report/reading/SessionTime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What the C library gives on Linux, and what the picture strings of Windows (and of Wine,
// whose German settings differ) become.
// clang-format off
const report::StrftimeFormats regionalFormats[] = {
    { "%m/%d/%y",   "%H:%M:%S",     "AM", "PM" }, // C
    { "%m/%d/%Y",   "%r",           "AM", "PM" }, // en_US.UTF-8
    { "%d-%m-%Y",   "%T",           "",   "" },   // da_DK.UTF-8
    { "%d.%m.%Y",   "%T",           "",   "" },   // de_DE.UTF-8
    { "%-m/%-d/%Y", "%-I:%M:%S %p", "AM", "PM" }, // en-US on Windows
    { "%-d.%-m.%Y", "%H:%M:%S",     "AM", "PM" }, // de-DE under Wine
};
// clang-format on

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const report::ParsedFile parsed = report::parseSessionFile(bytes, QStringLiteral("fuzz.txt"));
    if (parsed.rejected)
        require(parsed.sessions.isEmpty() && parsed.problems.size() == 1,
                "a rejected file gives one reason and no session");
    else
        require(!parsed.notASession, "a file that was read is taken for no session");

    const QDateTime fileTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    for (const report::SavedSession &session : parsed.sessions) {
        require(session.spreads >= 0 && session.hits >= 0 && session.hits <= 5LL * session.spreads,
                "a session counts more hits than its spreads hold cards");
        for (const report::StrftimeFormats &formats : regionalFormats) {
            requireSoundSessionTime(
                    report::readSessionTime(session.date, session.time, formats, fileTime),
                    fileTime);
        }
    }
    return 0;
}
