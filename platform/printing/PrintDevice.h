// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>

// The printer's page and queue, on Qt Print Support (platform/printing/device/). Linux keeps it
// in a library of its own that the printer loads on the first printout, so that a start-up maps
// neither it nor Qt Print Support; Windows links it in. Errors come back as the message the
// printer raises, so that no exception has to cross into or out of the library.
class PrintDevice
{
public:
    virtual ~PrintDevice() = default;

    // Starts a page for the default printer, or into `pdfFile` when it is not empty: empty when
    // it started, otherwise the error ("There is no default printer currently selected").
    virtual QString beginPage(const QString &documentName, const QString &pdfFile) = 0;
    // Ends the page and hands it on: empty when it went, otherwise the error.
    virtual QString endPage() = 0;
    virtual int verticalDpi() const = 0;
    virtual void drawText(int x, int y, const QString &text, int points, bool bold) = 0;
};

std::unique_ptr<PrintDevice> makePrintDevice();

// What the library exports makePrintDevice as: a C function whose device the caller owns.
using PrintDeviceFactory = PrintDevice *(*)();
inline constexpr char kPrintDeviceFactoryName[] = "clairdeck_make_print_device";
