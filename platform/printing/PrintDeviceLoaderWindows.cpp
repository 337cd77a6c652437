// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDeviceLoader.h"

std::unique_ptr<PrintDevice> loadPrintDevice(const QString &, QString &)
{
    return makePrintDevice();
}
