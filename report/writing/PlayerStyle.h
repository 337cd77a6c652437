// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace report {

// How a player's series looks in the chart: colour, line style and marker shape all differ
// between players, so that none of them is needed alone.
enum class Shape { Circle, Square, TriangleUp, Diamond, TriangleDown, Plus, Star };

struct Style
{
    QString colour;
    QString dash; // an SVG stroke-dasharray; empty for a solid line
    Shape shape;
};

// The style of the player at `player` in the report's list of players.
Style styleOf(qsizetype player);

// An SVG path of the marker centred on (x, y), about 2r wide.
QString markerOutline(Shape shape, double x, double y, double r);

} // namespace report
