// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/PageText.h"

#include "report/writing/TextHygiene.h"

namespace report {
namespace {

// Names and file names pass through displayName or printable, then balancedIsolates, and end up in
// a bdi element that keeps their text direction to itself.
void writeIsolated(Markup &page, const QString &shown)
{
    page.element("bdi", Layout::Inline, balancedIsolates(shown));
}

} // namespace

void writeName(Markup &page, const QString &player)
{
    writeIsolated(page, displayName(player));
}

void writeFile(Markup &page, const QString &file)
{
    writeIsolated(page, printable(file));
}

} // namespace report
