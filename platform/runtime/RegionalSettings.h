// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/RegionalFormats.h"

#include <QDateTime>
#include <QString>
#include <functional>

// The user's long time and short date formats, taken from the regional settings (LC_TIME on
// POSIX, the user's regional settings on Windows) when the object is made, and again on
// reload(), which the program calls when the system announces a change (RegionalChanges).
class RegionalSettings
{
public:
    using Source = std::function<sys::RegionalFormats()>;

    // The user's settings.
    RegionalSettings();
    // Formats from another source, read now and on every reload().
    explicit RegionalSettings(Source source);

    void reload();

    QString longTime(const QDateTime &localTime) const;
    QString shortDate(const QDateTime &localTime) const;

private:
    Source m_source;
    sys::RegionalFormats m_formats;
};
