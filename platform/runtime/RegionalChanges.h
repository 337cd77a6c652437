// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class RegionalSettings;

// Keeps the formats of `regional` those of the system's regional settings while it lives. On
// Windows they are read again whenever the system announces a change of its regional settings
// to the program's windows (WM_SETTINGCHANGE with "intl"); the application must exist first.
// Nothing on POSIX announces a change of LC_TIME to a running process: there the formats stay
// those the program started with.
class RegionalChanges
{
public:
    explicit RegionalChanges(RegionalSettings &regional);
    ~RegionalChanges();
    RegionalChanges(const RegionalChanges &) = delete;
    RegionalChanges &operator=(const RegionalChanges &) = delete;

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};
