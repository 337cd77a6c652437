// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/SessionParser.h"

#include <QStringList>

namespace report {

struct Collected
{
    QList<Session> sessions;
    QList<Problem> skipped; // input left out of the report
    QList<Problem> notes; // worth knowing, but nothing was lost
};

// Reads the named files and every *.txt in the named folders. A folder's *.txt that is not
// a saved session at all (such as the program's help texts lying beside it) is passed over
// with a note; a named file that is not one is skipped. A session found in several files
// (saved again under another name) is counted once.
Collected collectSessions(const QStringList &paths);

} // namespace report
