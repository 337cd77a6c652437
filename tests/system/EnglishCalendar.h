// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/PictureFormat.h"

// The day and month names and the morning and afternoon markers of English, as the tests of
// the picture-string formatter and its fuzz target give them.
inline sys::CalendarNames englishNames()
{
    sys::CalendarNames names;
    names.am = "AM";
    names.pm = "PM";
    names.days = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    names.shortDays = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
    names.months = { "January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December" };
    names.shortMonths = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    return names;
}
