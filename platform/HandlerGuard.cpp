// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HandlerGuard.h"

#include "platform/MessageBox.h"
#include "platform/PlatformError.h"

#include <QString>
#include <new>

// Calls the handler and turns the two exception types caught here into an error report, after
// which the caller carries on as after a normal return.
void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const PlatformError &error) {
        ShowErrorReport(error.message());
    } catch (const std::bad_alloc &) {
        ShowErrorReport(QStringLiteral("Out of memory"));
    }
}
