// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/figures/ReportData.h"

#include <QHash>
#include <QList>

namespace report::chart {

// Up to this many sessions every one is a point of its own, as the page has always drawn them.
// Beyond it each view draws every k-th session of each player (and each player's last), so that
// about this many points stand: a hundred thousand points are no more readable than a few
// hundred, and they make the page slow to open. The band is then drawn in as many columns.
constexpr qsizetype mostPoints = 500;

// The chart as a file of its own keeps its short tooltips and its ten labelled sessions, for
// whoever compares or embeds it; the page's chart thins its session axis to fit and gives every
// point a fuller tooltip.
enum class ChartTarget { File, Page };

// Sessions keep the numbers of the printed table, which also lists those without spreads.
struct DrawnSession
{
    qsizetype number;
    const ReportSession *session;
};

// What the chart draws: the sessions with revealed spreads, each player's among them, how many
// of them are points of their own, and where each stands on the session axis.
struct ChartContent
{
    ChartContent(const ReportData &data, ChartTarget target);

    double slot() const;
    double xOfSlot(qsizetype index) const;
    static QString isoDate(const DrawnSession &drawn);

    // Which of a player's sessions (their places in ReportData::sessions, in date order) are
    // points of their own.
    template<typename T>
    QList<T> sample(const QList<T> &all) const
    {
        if (every == 1)
            return all;
        QList<T> some;
        for (qsizetype j = 0; j < all.size(); ++j)
            if (j % every == 0 || j + 1 == all.size())
                some << all[j];
        return some;
    }

    const ReportData &data;
    const ChartTarget target;
    QList<DrawnSession> drawn;
    QHash<QString, qsizetype> playerIndex;
    QList<QList<qsizetype>> mine; // each player's places in drawn
    qsizetype every = 1; // every how many of a player's sessions is drawn
};

} // namespace report::chart
