// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ChanceEvidence.h"

#include <QList>

#include <atomic>
#include <vector>

namespace report {

// The evidence of a record of millions of spreads, everyone's, worked out by several threads in
// the order played. Two thirds of a spread's work are its terms, which need only the cards before
// it: helpers work them out ahead, a block of spreads at a time, and one thread takes them in
// order. That thread works out any block that no helper has begun, so the record is complete
// however many helpers run, none at all included.
class LongRecord
{
public:
    explicit LongRecord(QList<const SavedSession *> sessions);

    void takeInOrder(); // exactly once
    void workAhead(); // any number of times, on any thread, while or before takeInOrder runs
    const ChanceEvidence &evidence() const { return m_evidence; } // once takeInOrder returned

private:
    static constexpr qsizetype blockSpreads = 4096;
    static constexpr qsizetype blocksAhead = 16;

    struct Block
    {
        std::vector<ChanceEvidence::SpreadTerms> terms;
        std::atomic<qsizetype> holds{ -1 }; // the block whose terms are worked out, or -1
    };

    bool claim(qsizetype block);
    void workOut(qsizetype block);

    QList<const SavedSession *> m_sessions;
    std::vector<qsizetype> m_firstSpread; // of each session, counted over the whole record
    std::vector<qint64> m_hitsBefore; // each session's
    qsizetype m_blocks = 0;
    std::vector<Block> m_ring; // block b is worked out into m_ring[b % blocksAhead]
    std::atomic<qsizetype> m_nextUnclaimed{ 0 };
    std::atomic<qsizetype> m_taken{ 0 }; // blocks taken; their places in the ring are free
    ChanceEvidence m_evidence;
};

} // namespace report
