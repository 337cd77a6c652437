// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/PrintQueue.h"

#include "platform/printing/device/PrintEngineFailures.h"

#include <QPainter>
#include <QPrinter>

namespace {

class SpoolerJob : public PrintQueue::Job
{
public:
    // The device context's answers to EndPage and EndDoc stay inside Qt's engine, and the
    // spooler's job number from StartDoc too, so the engine's messages are what tells.
    bool finish(QPainter &painter, const QString &, std::string &reason) override
    {
        const PrintEngineFailures failures;
        const bool ended = painter.end();
        if (!failures.first().isEmpty())
            reason = failures.first().toStdString();
        return ended && failures.first().isEmpty();
    }
};

} // namespace

std::unique_ptr<PrintQueue::Job> PrintQueue::toQueue(QPrinter &printer, const QString &queue,
                                                     const Options &)
{
    // The spooler takes the printer's own settings for paper, colour and duplex.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue);
    if (!printer.isValid() || printer.printerName() != queue)
        return nullptr;
    return std::make_unique<SpoolerJob>();
}
