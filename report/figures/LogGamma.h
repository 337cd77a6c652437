// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace report {

// ln |Γ(x)|. std::lgamma also stores the sign of Γ(x) in a global (signgam), on which threads
// working out figures side by side would race; lgamma_r, the same function, stores it in the
// caller's variable. Where the C library lacks it, the report works on one thread.
inline double logGamma(double x)
{
#if defined(__GLIBC__) || defined(__APPLE__)
    int sign = 0;
    return ::lgamma_r(x, &sign);
#else
    return std::lgamma(x);
#endif
}

} // namespace report
