// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/writing/ChartView.h"

namespace report::chart {

// The lower view: each player's hit rate over all cards up to each session, inside the range
// chance gives 95 % of the time, which narrows as the cards add up.
class ChartCumulativeView : public ChartView
{
public:
    using ChartView::ChartView;

    void write(double top);

private:
    void funnel(const Scale &scale, const CardScale &cards);
    void cardsAxis(const Scale &scale, const CardScale &cards);
};

} // namespace report::chart
