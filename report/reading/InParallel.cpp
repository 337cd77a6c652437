// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/InParallel.h"

#include "report/system/Processors.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace report {

int parallelThreads()
{
#if defined(__EMSCRIPTEN__) || defined(_WIN32)
    // The web has no threads. The Windows build, linked statically with MinGW-w64, ends a thread
    // that used Qt's regular expressions by crashing in the clean-up of its thread-local data
    // (under Wine: in winpthreads' _pthread_cleanup_dest), and hangs when its threads are Qt's.
    return 1;
#else
    // Reading and parsing files stops gaining beyond a few cores, and a lab's computer has
    // other work to do.
    constexpr int most = 8;
    return std::clamp(sys::usableProcessors(), 1, most);
#endif
}

void inParallel(qsizetype count, const std::function<void(qsizetype)> &work)
{
    const int threads = static_cast<int>(std::min<qsizetype>(parallelThreads(), count));
    if (threads <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            work(i);
        return;
    }
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
    std::atomic<qsizetype> next{ 0 };
    const auto run = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    try {
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(run);
    } catch (const std::system_error &) {
        // No more threads to be had: those that started and this one do all the work.
    }
    run();
    for (std::thread &helper : helpers)
        helper.join();
#endif
}

} // namespace report
