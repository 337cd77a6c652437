// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/ChartView.h"

namespace report::chart {

// The upper view: the hit rate of each session in date order, over the range chance gives 95 %
// of the time for that many cards, along an axis of the sessions' numbers and dates.
class ChartSessionView : public ChartView
{
public:
    using ChartView::ChartView;

    void write(double top);

private:
    void sessionBand(const Scale &scale);
    static double numberWidth(qsizetype number);
    qsizetype evenStep(double room) const;
    QList<qsizetype> numberedSessions() const;
    void sessionDates(const Scale &scale);
    QList<qsizetype> spreadSessions() const;
    void sessionAxis(const Scale &scale);
};

} // namespace report::chart
