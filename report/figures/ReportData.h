// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/Binomial.h"
#include "report/figures/ChanceStats.h"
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

struct ReportData
{
    QList<ReportSession> sessions; // in date order
    QList<Total> players; // by name
    Total overall;
};

ReportData buildReport(const QList<SavedSession> &sessions, const StrftimeFormats &formats);

} // namespace report
