// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor under the chance report's reading of a record of play: Qt's SHA-256 alone over the
// record, once over all its bytes and once over each line as its chain is checked, on one thread
// and on THREADS side by side (as many as the report uses unless given).
//   bench_record_hash FILE [THREADS]
#include "report/reading/InParallel.h"
#include "session/RecordFormat.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double secondsOf(const auto &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every line's hash checked against the line before it, stretches of lines on `threads`.
double chainChecks(const std::vector<QByteArrayView> &lines, int threads, qsizetype &holding)
{
    constexpr std::size_t stretch = 4096;
    std::atomic<std::size_t> next{ 0 };
    std::atomic<qsizetype> held{ 0 };
    const auto run = [&] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qsizetype mine = 0;
        for (std::size_t first = next.fetch_add(stretch); first < lines.size();
             first = next.fetch_add(stretch)) {
            for (std::size_t i = first; i < std::min(lines.size(), first + stretch); ++i) {
                const QByteArray zeros = i == 0 ? RecordFormat::firstPreviousHash() : QByteArray();
                const QByteArrayView previous = i == 0
                        ? QByteArrayView(zeros)
                        : lines[i - 1].last(
                                std::min(RecordFormat::hashLength, lines[i - 1].size()));
                mine += RecordFormat::holds(lines[i], previous, hash) ? 1 : 0;
            }
        }
        held += mine;
    };
    const double seconds = secondsOf([&] {
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(run);
        run();
        for (std::thread &helper : helpers)
            helper.join();
    });
    holding = held;
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_record_hash FILE [THREADS]\n");
        return 2;
    }
    const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : report::parallelThreads();
    QFile file(QString::fromLocal8Bit(argv[1]));
    const uchar *mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!mapped) {
        std::fprintf(stderr, "cannot map %s\n", argv[1]);
        return 1;
    }
    const QByteArrayView all(reinterpret_cast<const char *>(mapped), file.size());
    std::vector<QByteArrayView> lines;
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(start, end - start);
        lines.push_back(line.endsWith('\r') ? line.chopped(1) : line);
        start = end + 1;
    }
    const double whole = secondsOf([&] {
        volatile char sink = QCryptographicHash::hash(all, QCryptographicHash::Sha256).at(0);
        (void)sink;
    });
    qsizetype held = 0;
    const double one = chainChecks(lines, 1, held);
    const double many = chainChecks(lines, threads, held);
    std::printf("%zu lines, %lld bytes, %lld hold\n", lines.size(),
                static_cast<long long>(all.size()), static_cast<long long>(held));
    std::printf("Qt SHA-256 over all the bytes, 1 thread:  %6.3f s (%4.0f MB/s)\n", whole,
                double(all.size()) / whole / 1e6);
    std::printf("Qt SHA-256 chain of lines, 1 thread:      %6.3f s (%4.2f us a line)\n", one,
                one / double(lines.size()) * 1e6);
    std::printf("Qt SHA-256 chain of lines, %2d threads:    %6.3f s\n", threads, many);
    return 0;
}
