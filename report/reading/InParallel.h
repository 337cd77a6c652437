// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

namespace report {

// Calls work(i) for each i from 0 to count - 1, once each, on the processors the process may
// use, and returns when every call has returned. The calls may run in any order and side by
// side: each must touch only what belongs to its own i. Where there is one processor, or no
// threads (the web), they run one after another on the calling thread.
void inParallel(qsizetype count, const std::function<void(qsizetype)> &work);

// How many threads inParallel uses, the calling thread included.
int parallelThreads();

// Makes piece i of something long, make(i) for each i from 0 to count - 1, side by side, and
// hands the pieces to take() in order, on the calling thread. Only a few pieces for each thread
// are held at a time.
template<typename Piece, typename Make, typename Take>
void inOrderedPieces(qsizetype count, const Make &make, const Take &take)
{
    const qsizetype atOnce = 4 * parallelThreads();
    for (qsizetype first = 0; first < count; first += atOnce) {
        std::vector<Piece> pieces(static_cast<std::size_t>(std::min(atOnce, count - first)));
        inParallel(static_cast<qsizetype>(pieces.size()),
                   [&](qsizetype i) { pieces[static_cast<std::size_t>(i)] = make(first + i); });
        for (Piece &piece : pieces)
            take(piece);
    }
}

} // namespace report
