// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace report {

// The page's style sheet, inside the page: its policy lets it load nothing else. It reads on a
// phone as on a wide screen (the tables stack their cells below 760 px) and prints cleanly.
QString pageStyleSheet();

} // namespace report
