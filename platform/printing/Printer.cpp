// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/Printer.h"

#include "platform/printing/PrintDevice.h"
#include "platform/printing/PrintDeviceLoader.h"
#include "platform/runtime/PlatformError.h"

#include <utility>

namespace {

PlatformError notPrinting()
{
    return PlatformError(QStringLiteral("Printer is not currently printing"));
}

} // namespace

Printer::Printer(QString module) : m_module(std::move(module)) { }
Printer::~Printer() = default;

void Printer::redirectToPdf(const QString &fileName)
{
    m_pdfRedirect = fileName;
}

void Printer::setJobEndObserver(std::function<void()> observer)
{
    m_jobEndObserver = std::move(observer);
}

bool Printer::printing() const
{
    return m_printing;
}

void Printer::beginJob(const QString &documentName)
{
    if (printing())
        throw PlatformError(QStringLiteral("Printing in progress"));
    if (!m_device) {
        QString reason;
        // Kept for later jobs; after a failed load m_device stays null, so the next job tries
        // again.
        m_device = loadPrintDevice(m_module, reason);
        if (!m_device) {
            qWarning("The printing library could not be loaded: %s", qPrintable(reason));
            throw PlatformError(QStringLiteral("Printer selected is not valid"));
        }
    }
    const QString error = m_device->beginPage(documentName, m_pdfRedirect);
    if (!error.isEmpty())
        throw PlatformError(error);
    // Set only once the page has started: after an error the printer stays idle and another job
    // can begin.
    m_printing = true;
}

void Printer::endJob()
{
    if (!printing())
        throw notPrinting();
    // The observer runs while printing() is still true; if it throws, the job stays open.
    if (m_jobEndObserver)
        m_jobEndObserver();
    // Cleared before the result is known, so that a failed job does not make the next beginJob
    // raise "Printing in progress".
    m_printing = false;
    const QString error = m_device->endPage();
    if (!error.isEmpty())
        throw PlatformError(error);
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
    // The check also keeps m_device from being used while it is null, before the first job.
    return printing() ? m_device->verticalDpi() : 0;
}

void Printer::drawText(int x, int y, const QString &text)
{
    if (!printing())
        throw notPrinting();
    // Size and weight go along with each text, so a change in mid-page affects only later texts.
    m_device->drawText(x, y, text, m_points, m_bold);
}
