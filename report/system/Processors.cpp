// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/Processors.h"

#include <charconv>
#include <cstdint>

namespace sys {

namespace {

// Works out processor limits from the text of cgroup files, which the caller has already read. A
// number counts only when the whole text is one, so "max" gives none and processorsOfQuota then
// reports no limit.
std::optional<std::int64_t> number(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> processorsOfQuota(std::string_view cpuMax)
{
    // The line's final newline would otherwise make the period fail as a number.
    while (!cpuMax.empty() && (cpuMax.back() == '\n' || cpuMax.back() == ' '))
        cpuMax.remove_suffix(1);
    const auto space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const auto quota = number(cpuMax.substr(0, space));
    const auto period = number(cpuMax.substr(space + 1));
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt; // "max", or nothing this can read
    // Rounds up: a quota of 150000 in a period of 100000 gives 249999 / 100000, so 2.
    const std::int64_t processors = (*quota + *period - 1) / *period;
    return processors > 1'000'000 ? 1'000'000 : static_cast<int>(processors);
}

std::optional<std::string_view> unifiedCgroup(std::string_view procSelfCgroup)
{
    while (!procSelfCgroup.empty()) {
        const auto end = procSelfCgroup.find('\n');
        const std::string_view line = procSelfCgroup.substr(0, end);
        // "0::/user.slice" gives "/user.slice", a view into the caller's text, which must outlive
        // it.
        if (line.substr(0, 3) == "0::" && line.size() > 3 && line[3] == '/')
            return line.substr(3);
        if (end == std::string_view::npos)
            break;
        procSelfCgroup.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace sys
