// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/figures/LongRecord.h"

#include <algorithm>
#include <thread>

namespace report {

// Lays the spreads of all sessions end to end and cuts them into blocks, whose terms several
// threads work out into a ring of places while one thread feeds them to the evidence in order. A
// thread must win a block through claim before it writes to the block's place. The place's holds
// then hands the terms to the taker, and m_taken gives the place back to the helpers. Sessions are
// held by pointer and must outlive the work.
LongRecord::LongRecord(QList<const SavedSession *> sessions)
    : m_sessions(std::move(sessions)), m_ring(blocksAhead)
{
    for (Block &place : m_ring)
        place.terms.reserve(blockSpreads);
    qsizetype spreads = 0;
    qint64 hits = 0;
    for (const SavedSession *session : std::as_const(m_sessions)) {
        m_firstSpread.push_back(spreads);
        m_hitsBefore.push_back(hits);
        spreads += session->spreads;
        hits += session->hits;
    }
    // Rounded up, so the last block may be short: 4097 spreads make 2 blocks, no spreads make
    // none.
    m_blocks = (spreads + blockSpreads - 1) / blockSpreads;
}

bool LongRecord::claim(qsizetype block)
{
    // Blocks are claimed strictly in turn, each by one thread. A failed exchange overwrites only
    // this function's own copy of block.
    return m_nextUnclaimed.compare_exchange_strong(block, block + 1);
}

void LongRecord::workOut(qsizetype block)
{
    Block &place = m_ring[static_cast<std::size_t>(block % blocksAhead)];
    place.terms.clear();
    // Where the block starts: in the last session that starts at or before its first spread.
    const qsizetype first = block * blockSpreads;
    // Sessions of 3000, 0 and 5000 spreads start at 0, 3000 and 3000. Block 1 starts at 4096, so
    // this gives 3 - 1 = 2, and the loop below adds the hits of that session's first 1096 spreads.
    auto session = static_cast<qsizetype>(
            std::upper_bound(m_firstSpread.cbegin(), m_firstSpread.cend(), first)
            - m_firstSpread.cbegin() - 1);
    int spread = 0;
    qint64 hits = m_hitsBefore[static_cast<std::size_t>(session)];
    for (qsizetype at = m_firstSpread[static_cast<std::size_t>(session)]; at < first; ++at)
        hits += m_sessions.at(session)->hitsOfSpread(spread++);
    for (qsizetype at = first; at < first + blockSpreads && session < m_sessions.size();) {
        const SavedSession &s = *m_sessions.at(session);
        if (spread >= s.spreads) {
            ++session;
            spread = 0;
            continue;
        }
        const int spreadHits = s.hitsOfSpread(spread++);
        place.terms.push_back(
                ChanceEvidence::termsOf(5 * static_cast<qint64>(at), hits, spreadHits, 5));
        hits += spreadHits;
        ++at;
    }
    // Stored last: a taker that reads this number with acquire also sees the finished terms.
    place.holds.store(block, std::memory_order_release);
}

void LongRecord::workAhead()
{
    for (qsizetype block = m_nextUnclaimed.load(); block < m_blocks;
         block = m_nextUnclaimed.load()) {
        if (block >= m_taken.load(std::memory_order_acquire) + blocksAhead)
            std::this_thread::yield(); // the ring is full: wait for the taker
        else if (claim(block))
            workOut(block);
    }
}

void LongRecord::takeInOrder()
{
    for (qsizetype block = 0; block < m_blocks; ++block) {
        Block &place = m_ring[static_cast<std::size_t>(block % blocksAhead)];
        if (place.holds.load(std::memory_order_acquire) != block) {
            if (claim(block))
                workOut(block);
            else // a helper is at it
                while (place.holds.load(std::memory_order_acquire) != block)
                    std::this_thread::yield();
        }
        for (const ChanceEvidence::SpreadTerms &terms : place.terms)
            m_evidence.take(terms);
        // Must follow the last use of the terms: from here on a helper may clear this place for
        // block + 16.
        m_taken.store(block + 1, std::memory_order_release);
    }
}

} // namespace report
