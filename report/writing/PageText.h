// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/Markup.h"

namespace report {

// A player's name or a file name from the files, set apart (<bdi>) so that a right-to-left mark
// in it stays inside and cannot turn the page's own words around.
void writeName(Markup &page, const QString &player);
void writeFile(Markup &page, const QString &file);

} // namespace report
