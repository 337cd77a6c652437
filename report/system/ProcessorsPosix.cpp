// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Processors.h"

#include "platform/system/PosixRead.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>

#if defined(__linux__)
#  include <sched.h>
#endif

namespace sys {

namespace {

#if defined(__linux__)
// Empty where the file cannot be read: then it sets no limit.
std::string contentOf(const std::string &fileName)
{
    std::string content;
    if (!posix::readAll(fileName, content))
        content.clear();
    return content;
}

int affinityProcessors()
{
    // A set as large as the kernel's own, whatever the machine's size.
    for (int size = 1024; size <= 1 << 20; size *= 2) {
        cpu_set_t *set = CPU_ALLOC(size);
        if (set == nullptr)
            break;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set);
        const bool known = ::sched_getaffinity(0, bytes, set) == 0;
        const int count = known ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (known)
            return count;
        if (errno != EINVAL)
            break;
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

// Each cgroup on the way up may set a quota; the smallest one holds.
std::optional<int> quotaProcessors()
{
    const std::string cgroups = contentOf("/proc/self/cgroup");
    const std::optional<std::string_view> mine = unifiedCgroup(cgroups);
    if (!mine)
        return std::nullopt;
    std::string path(*mine);
    std::optional<int> fewest;
    for (;;) {
        if (const auto quota = processorsOfQuota(contentOf("/sys/fs/cgroup" + path + "/cpu.max")))
            fewest = std::min(fewest.value_or(*quota), *quota);
        if (path.empty() || path == "/")
            break;
        path.erase(path.rfind('/'));
    }
    return fewest;
}
#endif

} // namespace

int usableProcessors()
{
#if defined(__linux__)
    int processors = affinityProcessors();
    if (const auto quota = quotaProcessors())
        processors = std::min(processors, *quota);
#else
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
#endif
    return std::max(processors, 1);
}

} // namespace sys
