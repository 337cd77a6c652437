// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDevice.h"

#include <QtGlobal>

// The one name the printing library exports; the printer finds it by kPrintDeviceFactoryName.
extern "C" Q_DECL_EXPORT PrintDevice *clairdeck_make_print_device()
{
    return makePrintDevice().release();
}
