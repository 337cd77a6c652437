// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reading/Inputs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextStream>

// The report's outputs as files: which ones it may not write, and writing one whole.
namespace report {

struct NamedOutput
{
    QString option; // as the command line names it
    QString file; // empty: not asked for; "-": standard output
};

// An output never replaces a file the report read, nor a saved session or a record of play it
// was not given, nor another output: each would lose what it held. Says which would, or nothing.
QString outputOverInput(const QList<NamedOutput> &outputs, const Collected &input);

// Every write and the flush are checked before the new file takes the old one's place: an
// output is whole or not there, and the file it would have replaced is kept. An existing file
// is therefore never written in place; only what is not a regular file (a device such as
// /dev/null) is, so that the message says what stops that very file. "-" is standard output.
bool writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err);

// The table, or the output sent to standard output, may not fit on a full disk or reach a
// closed standard output: that is a failed output too.
bool standardOutputWritten(QTextStream &out, QTextStream &err);

} // namespace report
