// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/RegionalChanges.h"

// No announcement to listen to (see the header).
struct RegionalChanges::Listener
{
};

RegionalChanges::RegionalChanges(RegionalSettings &) { }

RegionalChanges::~RegionalChanges() = default;
