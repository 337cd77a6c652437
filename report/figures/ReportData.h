// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/Binomial.h"
#include "report/figures/ChanceStats.h"
#include "report/reading/Inputs.h"
#include "report/reading/SessionParser.h"
#include "report/reading/SessionTime.h"

#include <QList>

namespace report {

struct ReportSession
{
    SavedSession session;
    SessionTime time;
    ChanceStats stats;
    HitRange chanceRange; // the hits chance gives 95 % of the time in this many cards
};

struct Total
{
    QString label;
    int sessions = 0;
    ChanceStats stats;
};

// A record of play as the report read it.
struct RecordRead
{
    QString file;
    qint64 spreads = 0;
    qsizetype sessions = 0;
    int brokenAt = 0; // the line from which its chain does not vouch for it, 0 when whole
    int tornLines = 0;
};

struct ReportData
{
    QList<ReportSession> sessions; // every session played, in date order
    QList<Total> players; // by name
    Total overall;
    // With a record of play the figures above are over every spread played, and these over the
    // sessions saved alone, as they were played (the record's saved sessions and the saved
    // files it does not hold); without one, the same.
    bool withRecord = false;
    QList<Total> savedPlayers; // by name
    Total savedOverall;
    QHash<QString, CallTable> calls; // each player's, from the records
    QList<RecordRead> records;

    Total savedOf(const QString &player) const; // with no session when nothing of theirs was saved
};

// Over the sessions as they are.
ReportData buildReport(const QList<SavedSession> &sessions, const StrftimeFormats &formats);
// Over every session played, with the saved ones alone beside them.
ReportData buildReport(const Collected &input, const StrftimeFormats &formats);

} // namespace report
