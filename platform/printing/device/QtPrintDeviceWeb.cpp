// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDevice.h"

#include "platform/printing/device/CanvasFont.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <emscripten.h>
#include <memory>

// A browser has no default printer that a page may reach: its print dialog is the visitor's.
// The page is drawn as on the desktop, into a PDF (Qt Gui's writer, which Qt Print Support's
// PDF printer is built on), and opened in a new tab that shows the browser's print dialog.
// The tab opens from the handler of the player's click, which lets the page open one; a tab
// the browser blocks is a printer that cannot be used, never a page passed as printed. The
// printout stays with the page too (window.clairdeckLastPrintout, and a "clairdeck-printout"
// event), for the visitor to save it when the tab could not open.
// clang-format off
EM_JS(int, clairdeck_show_printout, (const char *bytes, int size, const char *title), {
    const name = UTF8ToString(title) || "Clairdeck";
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: "application/pdf" });
    window.clairdeckLastPrintout = blob;
    window.dispatchEvent(new CustomEvent("clairdeck-printout", { detail: { blob: blob, title: name } }));
    const url = URL.createObjectURL(blob);
    const tab = window.open(url, "_blank");
    if (!tab) {
        console.warn("Clairdeck: the browser did not open a tab for the printout");
        URL.revokeObjectURL(url);
        return 0;
    }
    tab.addEventListener("load", () => {
        try {
            tab.document.title = name;
            tab.print();
        } catch (error) {
            console.warn("Clairdeck: the printout's tab did not show the print dialog: " + error);
        }
    });
    // The tab has read the page by then; its address is not needed after.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return 1;
});
// clang-format on

namespace {

QString invalidPrinter()
{
    return QStringLiteral("Printer selected is not valid");
}

class WebPrintDevice : public PrintDevice
{
public:
    // The page of the browser's print dialog: A4, printed from its corner.
    QString beginPage(const QString &documentName, const QString &pdfFile) override
    {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        auto writer = std::make_unique<QPdfWriter>(buffer.get());
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
        writer->setResolution(kCanvasDpi);
        writer->setTitle(documentName);
        writer->setCreator(QStringLiteral("Clairdeck"));
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(writer.get()))
            return invalidPrinter();
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(Qt::white);
        painter->setPen(QGuiApplication::palette().color(QPalette::WindowText));
        m_buffer = std::move(buffer);
        m_writer = std::move(writer);
        m_painter = std::move(painter);
        m_pdfFile = pdfFile;
        m_title = documentName;
        return QString();
    }

    QString endPage() override
    {
        const bool drawn = m_painter->end();
        m_painter.reset();
        m_writer.reset();
        const QByteArray page = m_buffer->data();
        m_buffer.reset();
        if (!drawn || page.isEmpty())
            return invalidPrinter();
        if (!m_pdfFile.isEmpty()) {
            QFile file(m_pdfFile);
            if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size()
                || !file.flush())
                return invalidPrinter();
            return QString();
        }
        if (!clairdeck_show_printout(page.constData(), static_cast<int>(page.size()),
                                     m_title.toUtf8().constData()))
            return invalidPrinter();
        return QString();
    }

    int verticalDpi() const override { return m_writer ? m_writer->logicalDpiY() : 0; }

    void drawText(int x, int y, const QString &text, int points, bool bold) override
    {
        m_painter->setFont(canvasFont(points, bold, verticalDpi()));
        m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
    }

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdfFile;
    QString m_title;
};

} // namespace

std::unique_ptr<PrintDevice> makePrintDevice()
{
    return std::make_unique<WebPrintDevice>();
}
