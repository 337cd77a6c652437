// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PrintQueue.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Qt's Windows print engine ends a job with EndPage and EndDoc, and when the spooler refuses
// either it only warns ("QWin32PrintEngine::end: EndDoc failed (...)") and still reports
// success. While a page ends, those warnings are caught, so that a refused job is a failure.
class EngineWarnings
{
public:
    EngineWarnings()
    {
        s_caught.clear();
        s_previous = qInstallMessageHandler(&catchWarning);
    }
    ~EngineWarnings() { qInstallMessageHandler(s_previous); }
    EngineWarnings(const EngineWarnings &) = delete;
    EngineWarnings &operator=(const EngineWarnings &) = delete;

    static const QString &caught() { return s_caught; }

private:
    static void catchWarning(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("QWin32PrintEngine::end:"))
            && s_caught.isEmpty())
            s_caught = message;
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_caught;
};

class SpoolerJob : public PrintQueue::Job
{
public:
    bool finish(QPainter &painter, const QString &, std::string &reason) override
    {
        const EngineWarnings warnings;
        const bool ended = painter.end();
        if (!EngineWarnings::caught().isEmpty())
            reason = EngineWarnings::caught().toStdString();
        return ended && EngineWarnings::caught().isEmpty();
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
