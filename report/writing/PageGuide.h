// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/Markup.h"

namespace report {

// The page's fixed sections, the same on every page: how to read it all, and, with no saved
// session, how to get one.
void writeHowToRead(Markup &page);
void writeNoSessionsYet(Markup &page);

} // namespace report
