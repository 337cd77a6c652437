// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a floor program and a subject program in turn, many times, and compares the time
// from starting each to its first paint (which the program prints, see FirstPaint.h), its
// whole run, its CPU time and its peak resident memory.
//   bench_measure RUNS FLOOR SUBJECT [NAME]
// Without NAME the subject is the program and its ratios are printed as results against the
// targets; with NAME they are printed for comparison only.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Targets against the bare window: time to the first paint and CPU time of the whole run, and
// peak resident memory.
constexpr double kTimeLimit = 1.10;
constexpr double kMemoryLimit = 1.15;

struct Sample
{
    double firstPaintMs;
    double wholeRunMs;
    double cpuMs;
    double maxResidentMiB;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_measure: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double toMs(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0)
        fail("reading a program's output failed");
    return text;
}

Sample runOnce(const char *program)
{
    int output[2];
    if (pipe(output) != 0)
        fail("pipe failed");
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(program, program, static_cast<char *>(nullptr));
        std::perror(program);
        _exit(127);
    }
    close(output[1]);
    const std::string text = readAll(output[0]);
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail("wait4 failed");
    const long long end = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string(program) + " did not end normally");

    const std::string key = "first-paint-ns ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        fail(std::string(program) + " ended without telling its first paint");
    const long long painted = std::atoll(text.c_str() + at + key.size());
    return { static_cast<double>(painted - start) / 1e6, static_cast<double>(end - start) / 1e6,
             toMs(usage.ru_utime) + toMs(usage.ru_stime),
             static_cast<double>(usage.ru_maxrss) / 1024.0 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double medianOf(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*field);
    return median(values);
}

double minimumOf(const std::vector<Sample> &samples, double Sample::*field)
{
    double least = samples.front().*field;
    for (const Sample &sample : samples)
        least = std::min(least, sample.*field);
    return least;
}

void printRow(const char *name, const std::vector<Sample> &samples)
{
    std::printf("start-up: %-12s first paint %6.1f ms (fastest %6.1f), whole run %6.1f ms, "
                "CPU %6.1f ms, peak memory %5.1f MiB\n",
                name, medianOf(samples, &Sample::firstPaintMs),
                minimumOf(samples, &Sample::firstPaintMs), medianOf(samples, &Sample::wholeRunMs),
                medianOf(samples, &Sample::cpuMs), medianOf(samples, &Sample::maxResidentMiB));
}

void printResult(const char *measure, const std::vector<Sample> &subject,
                 const std::vector<Sample> &floor, double Sample::*field, const char *unit,
                 double limit)
{
    const double mine = medianOf(subject, field);
    const double bare = medianOf(floor, field);
    const double ratio = mine / bare;
    std::printf("result: %s | %.1f %s = %.2f x bare (%.1f %s) | <= %.2f x bare | %s\n", measure,
                mine, unit, ratio, bare, unit, limit, ratio <= limit ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5)
        fail("usage: bench_measure RUNS FLOOR SUBJECT [NAME]");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        fail("RUNS must be a positive number");
    const char *floorProgram = argv[2];
    const char *subjectProgram = argv[3];

    // One unmeasured start each fills the caches; then the two alternate, so that a burst of
    // load on the machine falls on both alike.
    runOnce(floorProgram);
    runOnce(subjectProgram);
    std::vector<Sample> floor;
    std::vector<Sample> subject;
    for (int run = 0; run < runs; ++run) {
        floor.push_back(runOnce(floorProgram));
        subject.push_back(runOnce(subjectProgram));
    }

    const std::string name = argc == 5 ? argv[4] : "program";
    std::printf("start-up: %d runs each, alternating; medians\n", runs);
    printRow("bare", floor);
    printRow(name.c_str(), subject);
    if (argc == 5) {
        std::printf(
                "start-up: %s: first paint %.2f x bare, CPU %.2f x bare, peak memory %.2f x bare\n",
                name.c_str(),
                medianOf(subject, &Sample::firstPaintMs) / medianOf(floor, &Sample::firstPaintMs),
                medianOf(subject, &Sample::cpuMs) / medianOf(floor, &Sample::cpuMs),
                medianOf(subject, &Sample::maxResidentMiB)
                        / medianOf(floor, &Sample::maxResidentMiB));
        return 0;
    }
    printResult("start-up to first paint", subject, floor, &Sample::firstPaintMs, "ms", kTimeLimit);
    printResult("start-up, CPU time of the whole run", subject, floor, &Sample::cpuMs, "ms",
                kTimeLimit);
    printResult("peak memory", subject, floor, &Sample::maxResidentMiB, "MiB", kMemoryLimit);
    return 0;
}
