// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any lines as a record of play, read as the report reads one. The input's lines are the lines'
// texts: each is chained to the one before it here, as the program does, so that the reading
// gets past the hashes; the first byte then says what befalls the record (nothing, its last line
// torn, a line torn with play going on after it, a byte of a line changed).
#include "FuzzCheck.h"
#include "report/reading/RecordParser.h"
#include "session/RecordFormat.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto fate = static_cast<unsigned>(data[0]);
    const QByteArray input(reinterpret_cast<const char *>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    QList<QByteArray> lines;
    QByteArray previous = RecordFormat::firstPreviousHash();
    QByteArray kept = previous;
    for (const QByteArray &text : input.split('\n')) {
        kept = previous;
        lines << RecordFormat::chained(previous, text);
        previous = RecordFormat::hashField(lines.last()).value_or(previous);
    }
    const qsizetype middle = lines.size() / 2;
    switch (fate % 4) {
    case 1:
        lines.last().chop(1 + (fate >> 2) % 80);
        break;
    case 2: // torn, then the next line chained past it
        if (lines.size() > 2) {
            lines[middle].chop(1 + (fate >> 2) % 80);
            QByteArray before = RecordFormat::hashField(lines[middle - 1]).value_or(QByteArray());
            for (qsizetype i = middle + 1; i < lines.size(); ++i) {
                lines[i] = RecordFormat::chained(before,
                                                 lines[i].chopped(RecordFormat::hashLength + 1));
                before = RecordFormat::hashField(lines[i]).value_or(before);
            }
        }
        break;
    case 3:
        if (!lines[middle].isEmpty())
            lines[middle][(fate >> 2) % lines[middle].size()] ^= 0x20;
        break;
    }
    const report::ParsedRecord record = report::parseRecord(
            lines.join("\r\n") + "\r\n", QStringLiteral("played.cdk"), QStringLiteral("."));

    if (record.rejected)
        require(record.sessions.isEmpty() && record.problems.size() == 1 && record.spreads == 0,
                "a record that is not one gives one reason and nothing counted");
    require(record.brokenAt == 0 || !record.problems.isEmpty(), "a broken chain is said");
    qint64 spreads = 0;
    for (const report::SavedSession &session : record.sessions) {
        require(session.recorded.isValid(), "a session of the record has its time");
        require(session.hits >= 0 && session.hits <= 5LL * session.spreads,
                "a session counts more hits than its spreads hold cards");
        spreads += session.spreads;
    }
    require(spreads == record.spreads, "the record's spreads are its sessions'");
    qint64 cards = 0;
    for (const report::CallTable &calls : record.callsOf)
        for (const qint64 count : calls.counts)
            cards += count;
    require(cards == 5 * record.spreads, "every card counted is in the table of calls");
    return 0;
}
