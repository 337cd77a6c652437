// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/HandlerGuard.h"

#include "platform/runtime/PlatformError.h"
#include "platform/widgets/MessageBox.h"

#include <QString>
#include <exception>
#include <new>

namespace {

// For a failure that carries no text of its own.
const QString kUnknownError = QStringLiteral("Unknown error");

} // namespace

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const PlatformError &error) {
        showErrorReport(error.message());
    } catch (const std::bad_alloc &) {
        showErrorReport(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        // From the standard library or the toolkit: reported with its own text.
        const QString text = QString::fromLocal8Bit(error.what());
        showErrorReport(text.isEmpty() ? kUnknownError : text);
    } catch (...) {
        showErrorReport(kUnknownError);
    }
}
