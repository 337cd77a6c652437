// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Printer.h"

#include "platform/PlatformError.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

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

std::unique_ptr<QPrinter> pdfPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfRedirect());
    printer->setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return printer;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        throw PlatformError(QStringLiteral("There is no default printer currently selected"));
    auto printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    // The canvas starts at the corner of the printable area, not inside Qt's default margins.
    const QPageLayout layout = printer->pageLayout();
    printer->setPageMargins(layout.minimumMargins(), layout.units());
    return printer;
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

bool Printer::printing() const
{
    return m_painter != nullptr;
}

void Printer::BeginDoc(const QString &documentName)
{
    if (printing())
        throw PlatformError(QStringLiteral("Printing in progress"));
    std::unique_ptr<QPrinter> printer = pdfRedirect().isEmpty() ? defaultPrinter() : pdfPrinter();
    if (!printer->isValid())
        throw invalidPrinter();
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
}

void Printer::EndDoc()
{
    if (!printing())
        throw PlatformError(QStringLiteral("Printer is not currently printing"));
    const bool finished = m_painter->end();
    m_painter.reset();
    m_printer.reset();
    if (!finished)
        throw invalidPrinter();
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

void Printer::TextOut(int x, int y, const QString &text)
{
    if (!printing())
        throw PlatformError(QStringLiteral("Printer is not currently printing"));
    m_painter->setFont(canvasFont(m_points, m_bold, verticalDpi()));
    m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
}
