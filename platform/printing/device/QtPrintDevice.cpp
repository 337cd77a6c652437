// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDevice.h"

#include "platform/printing/device/CanvasFont.h"
#include "platform/printing/device/PrintQueue.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>
#include <utility>

namespace {

QString invalidPrinter()
{
    return QStringLiteral("Printer selected is not valid");
}

// Where a printout goes. The page is always drawn into a PDF file, laid out as the printer
// lays out its pages; a printer's job then hands that file to the printer's queue.
struct Destination
{
    QString queue; // empty: the PDF file itself is the printout
    QPageLayout layout;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

Destination pdfFileDestination()
{
    Destination destination;
    destination.layout =
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return destination;
}

// Empty when there is no default printer, or when it is not valid (`error` says which).
std::optional<Destination> defaultPrinterDestination(QString &error)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        error = QStringLiteral("There is no default printer currently selected");
        return std::nullopt;
    }
    // The printer's own settings give the page: its default paper, its colour and duplex
    // defaults.
    const QPrinter printer(target, QPrinter::HighResolution);
    if (!printer.isValid()) {
        error = invalidPrinter();
        return std::nullopt;
    }
    Destination destination;
    destination.queue = target.printerName();
    destination.layout = printer.pageLayout();
    // The canvas starts at the corner of the printable area, not inside Qt's default margins.
    destination.layout.setMargins(destination.layout.minimumMargins());
    destination.colorMode = printer.colorMode();
    destination.duplex = printer.duplex();
    return destination;
}

PrintQueue::Options jobOptions(const Destination &destination)
{
    const char *sides = "one-sided";
    if (destination.duplex == QPrinter::DuplexShortSide)
        sides = "two-sided-short-edge";
    else if (destination.duplex != QPrinter::DuplexNone)
        sides = "two-sided-long-edge";
    return { { "media", destination.layout.pageSize().key().toStdString() }, { "sides", sides } };
}

class QtPrintDevice : public PrintDevice
{
public:
    QString beginPage(const QString &documentName, const QString &pdfFile) override
    {
        QString error;
        const std::optional<Destination> destination =
                pdfFile.isEmpty() ? defaultPrinterDestination(error) : pdfFileDestination();
        if (!destination)
            return error;

        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        std::unique_ptr<PrintQueue::Job> job = destination->queue.isEmpty()
                ? PrintQueue::toPdfFile(*printer, pdfFile)
                : PrintQueue::toQueue(*printer, destination->queue, jobOptions(*destination));
        if (!job)
            return invalidPrinter();
        printer->setPageLayout(destination->layout);
        printer->setColorMode(destination->colorMode);
        printer->setDocName(documentName);
        printer->setResolution(kCanvasDpi);

        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(printer.get()))
            return invalidPrinter();
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(Qt::white);
        painter->setPen(QApplication::palette().color(QPalette::WindowText));
        m_printer = std::move(printer);
        m_painter = std::move(painter);
        m_job = std::move(job);
        m_queue = destination->queue;
        return QString();
    }

    QString endPage() override
    {
        const QString title = m_printer->docName();
        std::string reason;
        const bool sent = m_job->finish(*m_painter, title, reason);
        m_painter.reset();
        m_printer.reset();
        m_job.reset();
        if (sent)
            return QString();
        if (!reason.empty())
            qWarning("The printer queue %s refused the order page: %s", qPrintable(m_queue),
                     reason.c_str());
        return invalidPrinter();
    }

    int verticalDpi() const override { return m_printer ? m_printer->logicalDpiY() : 0; }

    void drawText(int x, int y, const QString &text, int points, bool bold) override
    {
        m_painter->setFont(canvasFont(points, bold, verticalDpi()));
        m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
    }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PrintQueue::Job> m_job; // where the page goes when it is done
    QString m_queue;
};

} // namespace

std::unique_ptr<PrintDevice> makePrintDevice()
{
    return std::make_unique<QtPrintDevice>();
}
