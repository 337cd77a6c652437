// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Printer.h"

#include "platform/PlatformError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace {

// Whether a PDF file was written to its end: it ends with the end-of-file marker.
bool isCompletePdf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    constexpr qint64 kTail = 64;
    if (!file.seek(qMax<qint64>(0, file.size() - kTail)))
        return false;
    const QByteArray tail = file.read(kTail);
    return tail.size() == qMin(kTail, file.size()) && tail.trimmed().endsWith("%%EOF");
}

// Qt hands every printer a vector page, so the canvas resolution is ours to choose: that of a
// 300-dpi printer, for which the order page's positions were made. At the 1200 dpi Qt would
// otherwise take, 12-point lines set 100 dots apart overlap, and the opaque background of
// each line wipes out half of the line above.
constexpr int kCanvasDpi = 300;

QString &pdfRedirect()
{
    static QString fileName;
    return fileName;
}

std::function<void()> &jobEndObserver()
{
    static std::function<void()> observer;
    return observer;
}

PlatformError invalidPrinter()
{
    return PlatformError(QStringLiteral("Printer selected is not valid"));
}

// Windows' MulDiv: a 64-bit product divided with halves rounded away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    const long long rounded = (product < 0) == (denominator < 0) ? product + half : product - half;
    return static_cast<int>(rounded / denominator);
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

Destination defaultPrinterDestination()
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        throw PlatformError(QStringLiteral("There is no default printer currently selected"));
    // The printer's own settings give the page: its default paper, its colour and duplex
    // defaults.
    const QPrinter printer(target, QPrinter::HighResolution);
    if (!printer.isValid())
        throw invalidPrinter();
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

// The size in points becomes a character height in dots.
QFont canvasFont(int points, bool bold, int dotsPerInch)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(qMax(1, mulDiv(points, dotsPerInch, 72)));
    font.setBold(bold);
    return font;
}

} // namespace

Printer &Printer::instance()
{
    static Printer printer;
    return printer;
}

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::redirectToPdf(const QString &fileName)
{
    pdfRedirect() = fileName;
}

void Printer::setJobEndObserver(std::function<void()> observer)
{
    jobEndObserver() = std::move(observer);
}

bool Printer::printing() const
{
    return m_painter != nullptr;
}

void Printer::beginJob(const QString &documentName)
{
    if (printing())
        throw PlatformError(QStringLiteral("Printing in progress"));
    const Destination destination =
            pdfRedirect().isEmpty() ? defaultPrinterDestination() : pdfFileDestination();

    std::unique_ptr<QTemporaryFile> spool;
    QString fileName = pdfRedirect();
    if (!destination.queue.isEmpty()) {
        // The temporary folder, never the current one (a missing folder gives an empty path).
        const QString folder = QDir::tempPath();
        if (folder.isEmpty())
            throw invalidPrinter();
        spool = std::make_unique<QTemporaryFile>(
                QDir(folder).filePath(QStringLiteral("clairdeck-print-XXXXXX.pdf")));
        if (!spool->open())
            throw invalidPrinter();
        fileName = spool->fileName();
    }

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setPageLayout(destination.layout);
    printer->setColorMode(destination.colorMode);
    printer->setDocName(documentName);
    printer->setResolution(kCanvasDpi);

    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        throw invalidPrinter();
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(Qt::white);
    painter->setPen(QApplication::palette().color(QPalette::WindowText));
    m_printer = std::move(printer);
    m_painter = std::move(painter);
    m_spool = std::move(spool);
    m_queue = destination.queue;
    m_jobOptions = jobOptions(destination);
}

void Printer::endJob()
{
    if (!printing())
        throw PlatformError(QStringLiteral("Printer is not currently printing"));
    if (jobEndObserver())
        jobEndObserver()();
    const bool finished = m_painter->end();
    const QString title = m_printer->docName();
    const QString pageFile = m_printer->outputFileName();
    m_painter.reset();
    m_printer.reset();
    // The spooled page is removed when this ends, whether the queue took it or not.
    const std::unique_ptr<QTemporaryFile> spool = std::move(m_spool);
    // The PDF writer reports no write error: a page cut short (a full temporary folder) would
    // still end well and print blank.
    if (!finished || !isCompletePdf(pageFile))
        throw invalidPrinter();
    if (m_queue.isEmpty())
        return;
    const PrintQueue::Submission job = PrintQueue::submitPdf(
            m_queue.toStdString(), QFile::encodeName(spool->fileName()).toStdString(),
            title.toStdString(), m_jobOptions);
    if (!job.accepted()) {
        qWarning("The printer queue %s refused the order page: %s", qPrintable(m_queue),
                 job.reason.c_str());
        throw invalidPrinter();
    }
}

void Printer::setFontSize(int points)
{
    m_points = points;
}

void Printer::setFontBold(bool bold)
{
    m_bold = bold;
}

int Printer::verticalDpi() const
{
    return m_printer ? m_printer->logicalDpiY() : 0;
}

void Printer::drawText(int x, int y, const QString &text)
{
    if (!printing())
        throw PlatformError(QStringLiteral("Printer is not currently printing"));
    m_painter->setFont(canvasFont(m_points, m_bold, verticalDpi()));
    m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
}
