// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace sys {

// How many processors this process may run on, at least 1: those its affinity allows (on Linux
// sched_getaffinity, which taskset sets; on Windows the process's affinity mask), and no more
// than its control group's CPU quota gives (cgroup v2's cpu.max, as a container's limit sets
// it). The machine's count alone would start threads that only wait for each other.
int usableProcessors();

// The processors a cgroup v2 cpu.max line ("<quota> <period>" in microseconds, or "max
// <period>") gives, rounded up; none where it sets no limit or cannot be read.
std::optional<int> processorsOfQuota(std::string_view cpuMax);

// The process's cgroup v2 path in the hierarchy (the "0::" line of /proc/self/cgroup), or none.
std::optional<std::string_view> unifiedCgroup(std::string_view procSelfCgroup);

} // namespace sys
