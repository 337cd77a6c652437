// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>

namespace report {

// Calls work(i) for each i from 0 to count - 1, once each, on the processor's cores, and returns
// when every call has returned. The calls may run in any order and side by side: each must
// touch only what belongs to its own i. Where there is one core, or no threads (the web), they
// run one after another on the calling thread.
void inParallel(qsizetype count, const std::function<void(qsizetype)> &work);

// How many threads inParallel uses, the calling thread included.
int parallelThreads();

} // namespace report
