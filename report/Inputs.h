// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/SessionParser.h"

#include <QIODevice>
#include <QStringList>

namespace report {

struct Collected
{
    QList<Session> sessions;
    QList<Problem> skipped; // input left out of the report
    QList<Problem> notes; // worth knowing, but nothing was lost
    QStringList foldersWithoutSessions; // also in `skipped`
};

// The name under which a session read from standard input ("-") is shown.
QString standardInputName();

// Reads the named files and every *.txt in the named folders; "-" reads standard input. A
// folder's *.txt that is not a saved session at all is passed over with a note, and the
// program's own help texts lying beside the sessions without one; a named file that is not a
// session is skipped. A session found in several files (saved again under another name) is
// counted once.
Collected collectSessions(const QStringList &paths, QIODevice *standardInput = nullptr);

} // namespace report
