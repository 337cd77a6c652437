// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/PictureFormat.h"
#include "platform/system/RegionalFormats.h"

#include <string>

namespace sys {

// The formats of a system that gives them as pictures ("h:mm:ss tt", "M/d/yyyy"), with the
// calendar's names, written by PictureFormat: Windows' regional settings and the browser's
// Intl. Each twin makes them its own way; the rest is PictureRegionalFormats.cpp.
struct RegionalFormats::Settings
{
    std::string time;
    std::string date;
    CalendarNames names;
};

} // namespace sys
