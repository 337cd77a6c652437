// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDeviceLoader.h"

// One program file in the browser: the device is linked in.
std::unique_ptr<PrintDevice> loadPrintDevice(const QString &, QString &)
{
    return makePrintDevice();
}
