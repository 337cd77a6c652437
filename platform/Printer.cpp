#include "platform/Printer.h"

#include "platform/PlatformError.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString &pdfRedirect()
{
    static QString fileName;
    return fileName;
}

PlatformError invalidPrinter()
{
    return PlatformError(QStringLiteral("Printer selected is not valid"));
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
    std::unique_ptr<QPrinter> printer;
    if (!pdfRedirect().isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfRedirect());
    } else {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull())
            throw PlatformError(QStringLiteral("There is no default printer currently selected"));
        printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    }
    if (!printer->isValid())
        throw invalidPrinter();
    printer->setDocName(documentName);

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

QFont Printer::canvasFont() const
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in points becomes a character height in the printer's own dots.
    font.setPixelSize(qMax(1, (m_points * verticalDpi() + 36) / 72));
    font.setBold(m_bold);
    return font;
}

void Printer::TextOut(int x, int y, const QString &text)
{
    if (!printing())
        throw PlatformError(QStringLiteral("Printer is not currently printing"));
    m_painter->setFont(canvasFont());
    const int ascent = m_painter->fontMetrics().ascent();
    m_painter->drawText(x, y + ascent, text);
}
