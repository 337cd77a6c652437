// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The processors the report may spread its work over: the affinity and the container's quota,
// not the machine's count.
#include "report/system/Processors.h"

#include <doctest.h>

#include <cstdlib>
#include <string>

TEST_CASE("the processors a cgroup's CPU quota gives")
{
    // clang-format off
    const std::pair<const char *, std::optional<int>> cases[] = {
        { "max 100000\n",      std::nullopt }, { "100000 100000\n", 1 },
        { "150000 100000\n",   2 },            { "50000 100000",    1 },
        { "800000 100000\n",   8 },            { "1 100000\n",      1 },
        { "",                  std::nullopt }, { "100000",          std::nullopt },
        { "-1 100000\n",       std::nullopt }, { "100000 0\n",      std::nullopt },
        { "12x 100000\n",      std::nullopt },
    };
    // clang-format on
    for (const auto &[line, processors] : cases) {
        CAPTURE(std::string(line));
        CHECK(sys::processorsOfQuota(line) == processors);
    }
}

TEST_CASE("the process's cgroup v2 path")
{
    CHECK(sys::unifiedCgroup("0::/user.slice/session-2.scope\n")
          == std::optional<std::string_view>("/user.slice/session-2.scope"));
    CHECK(sys::unifiedCgroup("12:cpu,cpuacct:/docker/1f\n0::/docker/1f\n")
          == std::optional<std::string_view>("/docker/1f"));
    CHECK(sys::unifiedCgroup("0::/") == std::optional<std::string_view>("/"));
    CHECK_FALSE(sys::unifiedCgroup("4:memory:/a\n1:cpu:/\n"));
    CHECK_FALSE(sys::unifiedCgroup(""));
}

// Run with CLAIRDECK_USABLE_PROCESSORS by the test that pins the process to one processor
// (taskset on Linux, start /affinity on Windows).
TEST_CASE("the processors this process may use")
{
    const int usable = sys::usableProcessors();
    CHECK(usable >= 1);
    if (const char *expected = std::getenv("CLAIRDECK_USABLE_PROCESSORS"))
        CHECK(usable == std::atoi(expected));
}
