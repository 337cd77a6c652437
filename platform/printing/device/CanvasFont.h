// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The printer's "MS Sans Serif", before its size and weight are set.
QFont canvasTypeface();
